/*
 * Runs a care screen as a step machine: Enter fills the tray and selects the first owned item,
 * then Exec acts on Sequence once a frame until Exit takes the screen down. An offered item goes
 * through isAcceptable to either Refuse or Accept, and UseUp ends an accepted use by applying the
 * effect, lowering the stock and returning to idle. The derived screens supply the offering and
 * the using, so they have to call these in that order. They share Sequence and m_UseItemCode with
 * the shop steps.
 */
#include "home/care/StateCare.h"

#include "frame/player/Lessons.h"
#include "frame/player/Purse.h"
#include "home/OptionWindowComp.h"
#include "home/care/UseItemUI.h"
#include "home/tutorial/TutorialNormalRoot.h"
#include "hud/PlayerUI.h"
#include "online/analytics/AnalyticsManager.h"
#include "pet/PetModelManager.h"
#include "shops/items/ShopBacks.h"

namespace fluffin {
namespace {

constexpr Rect kDropSquare{-150, -150, 300, 300};
constexpr int kMostRefusals = 2;

}  // namespace

// The tray hangs on Main() and is created at first use. Exit only hides it, so the next care
// screen finds it there and has to call Initialize for its own item type.
UseItemUI& StateCare::Tray() {
    Ref<UseItemUI>& tray = Main().m_UseItemUI;
    if (!tray) Create(tray, "Main/Component/UseItemUI");
    return *tray;
}

// The test is against a fixed square and not the pet's model, so moving the pet does not move the
// target.
bool StateCare::isPointerOnPet() {
    return kDropSquare.Contains(Input::Position());
}

void StateCare::Enter() {
    Hud().SetNormalPosition();
    Tray().SetActive(true);
    Tray().Initialize(m_Kind.type, Gauge());

    Pet().AffectionBreak();
    Pet().SetDefaultPositon();
    Pet().SetPetModelVisible(true);
    Pet().Osuwari();
    ShowRoom();
    Main().i_SetThreeDimentionCameraDefaultSetting();

    ItemHaveUpdate();
    Select(m_Owned.First());
    NoCount.clear();
    // Has to come before the lesson check, since StartLesson overwrites it with eLesson.
    Sequence = Step::eIdle;
    // The lesson keeps the shop shut, so it has to wait until there is an item to give.
    const bool isTaught = Lessons::AllShown(m_Kind.lessonFlags);
    if (!isTaught && hasSelection()) StartLesson();
}

void StateCare::StartLesson() {
    Create(m_TutorialAdvanced, "Main/Component/TutorialNormalRoot");
    m_TutorialAdvanced->Initialize(m_Kind.type, m_UseItemCode);
    Sequence = Step::eLesson;
}

void StateCare::Exit() {
    Hud().MenuModeLimit(false);
    Tray().SetActive(false);
    if (m_ShopS) m_ShopS->AllFinalize();
    m_ShopS.Destroy();
    m_TutorialAdvanced.Destroy();
}

void StateCare::Exec() {
    Tray().GaugeUpdate(Gauge());
    Hud().m_isDontTouchMode = true;
    if (!ExecStep()) Main().i_MenuTouchUpdate();
}

bool StateCare::ExecStep() {
    switch (Sequence) {
    case Step::eIdle:
        // Switched on in each idle frame. Rubbing in the bath happens within this step, which is
        // why StateShower::Rub switches it off again each time.
        Pet().DemandPetRequest(m_Kind.type, true);
        return ExecOffer() || TouchTrayButtons();
    case Step::eLesson:
        return ExecLesson();
    case Step::eTaking:
    case Step::eShowerStarts:
    case Step::eShower:
    case Step::eAfterUse:
        return ExecUse();
    case Step::eRefusing:
        ExecRefusal();
        return false;
    default:
        return ExecShopStep();
    }
}

bool StateCare::ExecLesson() {
    // The lesson window is hidden while the finger is down. Both lines must run before ExecOffer,
    // which may reach Accept and destroy the window.
    if (Input::isPressed()) m_TutorialAdvanced->SetActive(false);
    if (Input::isReleased()) m_TutorialAdvanced->SetActive(true);
    return ExecOffer() || TouchCloseButton();
}

bool StateCare::TouchTrayButtons() {
    const int wheel = Tray().TurnWheel();
    if (wheel > 0 || Tray().TouchLeftArrowButton()) {
        Browse(m_Owned.NextItemCode(m_UseItemCode));
    } else if (wheel < 0 || Tray().TouchRightArrowButton()) {
        Browse(m_Owned.PrevItemCode(m_UseItemCode));
    } else if (Tray().TouchItemButton()) {
        Sequence = Step::eOpenShop;
    } else if (Hud().TouchSubMenuButton()) {
        Main().SetOptionWindowOpenClose(true);
        Main().m_OptionWindow->SetTitleButtonVisible(false);
        Main().m_eGameModeState = eMODE_STATE::eOPTION_MODE;
    } else {
        return TouchCloseButton();
    }
    return true;
}

bool StateCare::TouchCloseButton() {
    if (!Tray().TouchCloseButton()) return false;
    Main().i_ChangeState(eGameState::eMainManu);
    return true;
}

const ItemInfo& StateCare::SelectedItem() const {
    return CommonPetData::getInstance().Item(m_Kind.type, m_UseItemCode);
}

int StateCare::Stock(int code) const {
    return Purse::Items(m_Kind.type, code);
}

// Called on entry and again after the stock has changed, in each case before Select, which reads
// the neighbours from m_Owned.
void StateCare::ItemHaveUpdate() {
    m_Owned.ItemHaveUpdate(m_Kind.type, Pet().isCat());
}

// m_UseItemCode is written nowhere else, which keeps the icon, its count and its neighbours in
// step with it. Selecting the same code again refreshes the count.
void StateCare::Select(int code) {
    m_UseItemCode = code;
    Tray().SetSelectItem(code, Stock(code));
    i_DummyItemPrintUpdate();
}

/// An arrow pushes the row its way, so it brings in the neighbour from the other side.
void StateCare::i_DummyItemPrintUpdate() {
    const int previous = m_Owned.PrevItemCode(m_UseItemCode);
    const int next = m_Owned.NextItemCode(m_UseItemCode);
    Tray().SetSelectDummyLeftItem(previous, Stock(previous));
    Tray().SetSelectDummyRightItem(next, Stock(next));
    Tray().SetRightArrowVisible(previous != OwnedItems::kNone);
    Tray().SetLeftArrowVisible(next != OwnedItems::kNone);
}

// With a limit of 2, an unwanted item finds no entry at the first offer and 1 at the second, and
// is refused both times. At the third it finds 2 and is taken.
bool StateCare::isAcceptable() const {
    if (isLesson() || Pet().RequestJustMeet(m_Kind.type, m_UseItemCode)) return true;
    const auto refusals = NoCount.find(m_UseItemCode);
    return refusals != NoCount.end() && refusals->second >= kMostRefusals;
}

// Call it while Sequence still says eLesson, or the lesson is neither marked as shown nor closed.
void StateCare::Accept() {
    NoCount.erase(m_UseItemCode);
    if (isLesson()) {
        Lessons::MarkShown(m_Kind.lessonFlags);
        m_TutorialAdvanced.Destroy();
    } else {
        PostAnalytics(ePostMessageType::eITEMUSE_POST, m_Kind.usePrefix + SelectedItem().Name());
    }
}

void StateCare::Refuse() {
    ++NoCount[m_UseItemCode];
    Pet().ActionStart();
    Pet().ACT_NO_THANKYOU();
    Hud().MenuModeLimit(true);
    Sequence = Step::eRefusing;
}

void StateCare::ExecRefusal() {
    Pet().ACT_NO_THANKYOU();
    if (!Pet().ActionEnd()) return;
    Tray().ReleaseHand();
    // The bath hides the icon before it refuses, so it is shown again here.
    Tray().SetItemVisible(true);
    Pet().SetDefaultPositon();
    Hud().MenuModeLimit(false);
    Sequence = Step::eIdle;
}

// The effect comes first because it reads the selected item, which Select may change. The stock is
// read after the payment: from 3 it falls to 2 and the item stays selected, from 1 it falls to 0
// and the first owned item takes its place.
void StateCare::UseUp() {
    Tray().ReleaseHand();
    ApplyEffect();
    Purse::Pay({.items = {{m_Kind.type, m_UseItemCode, -1}}});
    ItemHaveUpdate();
    Select(Stock(m_UseItemCode) < 1 ? m_Owned.First() : m_UseItemCode);
    Pet().RequestItemReRottery(m_Kind.type);
    Sequence = Step::eIdle;
}

}  // namespace fluffin
