/*
 * Leads a new player through an adoption: cat or dog, a breed on the turntable, a confirmation, a
 * name, the payment, and on to the main menu. `Exec` runs one step per call, and `m_Sequence`
 * holds the place in the flow. `Tutorial` shows the windows and reports the taps, while the
 * decisions are made here. Up to the name's OK the player can step back; `Settle` then commits the
 * pet and its price, and the remaining steps only wait, clean up and change the state.
 */
#include "home/tutorial/StateTutorial.h"

#include <algorithm>

#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/consts/Items.h"
#include "frame/consts/Player.h"
#include "frame/ui/NameEntry.h"
#include "home/tutorial/TimedWindow.h"
#include "home/tutorial/Tutorial.h"
#include "hud/PlayerUI.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

constexpr float kTicksAfterPaying = 30;

}  // namespace

REGISTER_STATE(eTutorial, StateTutorial);

void StateTutorial::Enter() {
    // The adoption starts from at least the table's purse: an adoption left half-way is paid back, and nothing that
    // the record holds beyond it is taken.
    const PlayerBeginDate purse = PlayerBeginDate::Load();
    // Pays only the shortfall. With a table purse of 500 coins, a record of 200 receives 300,
    // while a record of 800 receives 0 because the negative difference is cut off.
    Player().Pay({.coins = std::max(purse.BeginCoin - Player().Coin, 0),
                  .leads = std::max(purse.BeginLead - Player().GetNormalLife(), 0)});
    Pet().FirstMeetTime = Clock::Now();
    Hud().SetDirectCoinTextUpdater(Player().Coin);
    Hud().SetDontTouchModeChargeButton();
    m_Sequence = Step::eCover;
}

void StateTutorial::Exec() {
    switch (m_Sequence) {
    case Step::eCover:
        // Fading in brings the cover up and fading out takes it away, which is why the screen is
        // built after a fade-in.
        Fade().StartFadeIn();
        m_Sequence = Step::eBuild;
        break;
    case Step::eBuild:
        // Waits for the full cover, so the player doesn't see the screen being put together.
        if (Fade().IsFinishFade()) Build();
        break;
    case Step::eUncover:
        if (!Fade().IsFinishFade()) break;
        Fade().ClearFade();
        m_Sequence = Step::eOpenKindWindow;
        break;
    case Step::eOpenKindWindow:
        if (m_Tutorial->WindowAugMent()) m_Sequence = Step::eChooseKind;
        break;
    case Step::eChooseKind:
        ChooseKind();
        break;
    case Step::eCloseKindWindow:
        if (m_Tutorial->WindowContract()) ShowTurntable();
        break;
    case Step::eChooseBreed:
        ChooseBreed();
        break;
    // The turntable still holds all the breeds, since `Modelfocus` is called only for an
    // affordable one. Closing the notice is enough to go on choosing.
    case Step::eTooDear:
        if (!m_Tutorial->TouchInfomationWndowYesButton()) break;
        m_Tutorial->SetInformationWindowVisible(false);
        m_Sequence = Step::eChooseBreed;
        break;
    case Step::eOpenCheck:
        if (m_Tutorial->m_CheckWindow->Open()) m_Sequence = Step::eCheck;
        break;
    case Step::eCheck:
        Check();
        break;
    // Closes the same window as `eCloseCheck`; the two steps differ only in where they lead.
    case Step::eBackToBreeds:
        if (m_Tutorial->m_CheckWindow->Close()) m_Sequence = Step::eChooseBreed;
        break;
    case Step::eCloseCheck:
        if (m_Tutorial->m_CheckWindow->Close()) m_Sequence = Step::eOpenName;
        break;
    case Step::eOpenName:
        // The keyboard waits for the fully open window and is raised once per opening, as the step
        // changes in the same call. Returning from the check window passes through here again.
        if (!m_Tutorial->m_NameInputWindow->Open()) break;
        m_Tutorial->m_NameInputField->KeyboardOpen();
        m_Sequence = Step::eName;
        break;
    case Step::eName:
        Name();
        break;
    case Step::eBackToCheck:
        if (m_Tutorial->m_NameInputWindow->Close()) m_Sequence = Step::eOpenCheck;
        break;
    case Step::ePaying:
        // Zeroed on every call of the wait, so the pause in `ePaid` is measured from the moment
        // the coin display has finished counting.
        m_ProductCount = 0;
        if (Hud().CheckEndCalcCoinUpdate()) m_Sequence = Step::ePaid;
        break;
    case Step::ePaid:
        if (CountTicks(m_ProductCount, kTicksAfterPaying)) m_Sequence = Step::eLeave;
        break;
    case Step::eLeave:
        Fade().StartFadeIn();
        m_Sequence = Step::eAdopt;
        break;
    case Step::eAdopt:
        // The cover must be complete here too, because `Adopt` destroys the screen the player was
        // looking at.
        if (Fade().IsFinishFade()) Adopt();
        break;
    }
}

void StateTutorial::Build() {
    Create(m_Tutorial, "Main/Component/Tutorial");
    Pet().SetPetModelVisible(false);
    Hud().SetAllVisible(true);
    Hud().SetPopAction();
    Fade().StartFadeOut();
    m_Sequence = Step::eUncover;
}

void StateTutorial::ChooseKind() {
    // Written anew on each call, so the value left by the tap is the choice. A tap on the other
    // button leaves it false, which means a dog.
    m_isCat = m_Tutorial->TouchSelectSectDogButton();
    if (m_isCat || m_Tutorial->TouchSelectSectCatButton()) m_Sequence = Step::eCloseKindWindow;
}

void StateTutorial::ShowTurntable() {
    // The question window has finished shrinking by now. The turntable is refilled for the chosen
    // kind before its controls appear.
    m_Tutorial->WindowMinimumSizeSet();
    m_Tutorial->ChangeModels(m_isCat);
    m_Tutorial->SetPetTouchModeVisible(true);
    m_Sequence = Step::eChooseBreed;
}

void StateTutorial::ChooseBreed() {
    if (m_Tutorial->TouchChangeButton()) {
        m_Tutorial->SetPetTouchModeVisible(false);
        m_Sequence = Step::eOpenKindWindow;
        // Leaves at once, so the tap on the change button can't also count as a tap on the pet.
        return;
    }
    m_Tutorial->ExecPetSelectRotate();
    const int breed = m_Tutorial->TouchPet();
    if (breed == Tutorial::kNoBreed) return;

    // Must come before `Price`, which looks the breed up by this number.
    SetIdNum = breed;
    // The exact price is enough: 300 coins buy a breed that costs 300.
    if (Player().Coin < Price()) {
        m_Tutorial->SetInformationWindowVisible(true);
        m_Sequence = Step::eTooDear;
    } else {
        m_Tutorial->Modelfocus(breed);
        m_Sequence = Step::eOpenCheck;
    }
}

void StateTutorial::Check() {
    if (m_Tutorial->TouchCheckYesButton()) {
        m_Sequence = Step::eCloseCheck;
    } else if (m_Tutorial->TouchCheckNoButton()) {
        // Puts back the breeds that `Modelfocus` took off the turntable.
        m_Tutorial->ChangeModels(m_isCat);
        m_Sequence = Step::eBackToBreeds;
    }
}

void StateTutorial::Name() {
    m_Tutorial->m_NameInputField->Exec();
    if (m_Tutorial->TouchNameInputLeftButton()) {
        PlaySe("ITEM_BUY");
        // The purse counts down to what is saved: from this frame the pet is the player's.
        Settle();
        // Read after `Settle`, so the display counts towards the balance that is left. The other
        // way round it would aim at the coins held before the payment.
        Hud().SetCalcCoinUpdater(Player().Coin);
        m_Sequence = Step::ePaying;
    } else if (m_Tutorial->TouchNameInputNoButton()) {
        m_Sequence = Step::eBackToCheck;
    }
}

void StateTutorial::Settle() {
    using enum Consts::eTUTORIAL_FLAG;
    PetModelManager& pet = Pet();
    pet.SetFirstContactNum();
    pet.SetPetName(m_Tutorial->m_NameInputField->Name());
    pet.SetFirstPetModel(SetIdNum);
    pet.RequestItemFirstRottery();
    // The pet stays out of sight until the home shows it.
    pet.SetPetModelVisible(false);
    // The pet is saved first: a kill before the payment leaves a pet, around which the record is made anew.
    pet.i_SavePetData();
    // The price is negative because `Pay` adds what it is given. The starting items and the
    // tutorial flag travel in the same call as the coins, and the flag moves on only from the pet
    // selection; any other value is kept.
    Player().Pay({.coins = -Price(), .items = i_BeginningSetItem(), .record = [](Global& paid) {
                      if (paid.m_TutrialFlag == eTUTORIAL_PET_SELECT) paid.m_TutrialFlag = eTUTORIAL_TUTORIAL_END;
                  }});
}

void StateTutorial::Adopt() {
    Global& player = Player();
    Pet().Respone();
    Hud().SetDirectCoinTextUpdater(player.Coin);
    Hud().DefaultMode();
    Hud().SetHidePosition();
    // Destroyed while the cover is still up, before the fade-out uncovers the home.
    m_Tutorial.Destroy();
    Hud().SetAllVisible(true);
    Fade().StartFadeOut();
    Main().i_ChangeState(eGameState::eMainManu);
}

std::vector<Global::Items> StateTutorial::i_BeginningSetItem() {
    using enum Consts::eItemTypes;
    std::vector<Global::Items> first;
    for (const Consts::eItemTypes type : {eFOOD, eTOYS, eDRUG, eBATH}) {
        const ItemTable& items = CommonPetData::getInstance().Items(type);
        // Every row gets an entry, even one whose starting number is zero. A table of three foods
        // yields the codes 0, 1 and 2.
        for (int code = 0; code < items.Count(); ++code) first.push_back({type, code, items.At(code).m_BeginnigItem});
    }
    return first;
}

int StateTutorial::Price() const {
    return CommonPetData::getInstance().Breed(SetIdNum).m_Value;
}

}  // namespace fluffin
