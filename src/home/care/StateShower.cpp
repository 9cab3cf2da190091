/*
 * Runs the bath screen, where an item works by being rubbed on the pet and not by a single drop.
 * Rub adds the distance carried over the pet to m_WashCount, and at kWashDone FinishRubbing has
 * the item accepted. Shampoo then goes through the two shower steps, the other categories go
 * straight to eAfterUse, and there UseUp applies and pays for the item. Sequence stays at eIdle or
 * eLesson during the rubbing itself.
 */
#include "home/care/StateShower.h"

#include "frame/Controls.h"
#include "frame/consts/Items.h"
#include "frame/player/Lessons.h"
#include "home/care/Shawors.h"
#include "home/care/UseItemUI.h"
#include "hud/PlayerUI.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

constexpr float kWashDone = 200;
// Replaces the item's own rate in the lesson, where a wash thus takes 200 / 0.05 = 4000 units of
// carrying.
constexpr float kLessonWashRate = 0.05f;
constexpr float kShowerTicks = 240;
constexpr float kNoStrokingTicks = 60;
constexpr float kToothpasteScale = 0.3f;

// The categories of the bath table. Any other is a plain rub.
constexpr std::string_view kShampoo = "1";
constexpr std::string_view kNails = "2";
constexpr std::string_view kBrush = "3";
constexpr std::string_view kTeeth = "4";
constexpr std::string_view kFoam = "5";

const BathInfo& BathItem(int code) {
    return CommonPetData::getInstance().m_ItemBathData.At(code);
}

Ref<Object> CreateRubbingEffect(std::string_view category) {
    if (category == kNails) return Templates::Instantiate("Effect/Effnail");
    if (category == kBrush) return Templates::Instantiate("Effect/Effhair");
    if (category == kShampoo || category == kTeeth || category == kFoam)
        return Templates::Instantiate("Effect/EffectBubble");
    return {};
}

}  // namespace

REGISTER_STATE(eShower, StateShower);

StateShower::StateShower()
    : StateCare({Consts::eItemTypes::eBATH, Lessons::BATH_TUTORIAL, "BATH_", "アイテム購入(Bath)"}) {}

void StateShower::Enter() {
    StateCare::Enter();
    m_NadeNotCount = 0;
}

// Leaving in the middle of a wash has to remove the effect and the water, and bring back the room
// model that ShowRoom hid.
void StateShower::Exit() {
    StateCare::Exit();
    m_Bubble.Destroy();
    m_Shawors.Destroy();
    Pet().SetRoomModelVisible(true);
}

float StateShower::Gauge() const {
    return Pet().GetNowPurityPoint();
}

void StateShower::ShowRoom() {
    const Ref<Sprite> backdrop = Main().m_MainBack;
    backdrop->SetFrame(kBackBathroom);
    backdrop->SetVisible(true);
    Pet().SetRoomModelVisible(false);
}

void StateShower::ApplyEffect() {
    Pet().SetBathItemEffect(SelectedItem());
    Pet().SickUpdate();
    Pet().SickCheck();
}

// Progress made with one item is not passed on to the neighbour that an arrow or the wheel brings
// in.
void StateShower::Browse(int code) {
    m_WashCount = 0;
    StateCare::Browse(code);
}

bool StateShower::ExecOffer() {
    if (!hasSelection() || !Tray().ExecCarchItemforShower()) {
        ExecNotRubbing();
        return false;
    }
    // Off the pet the drag goes on with its effect and progress kept, so the rubbing can be taken
    // up again.
    if (!isPointerOnPet()) return false;

    // An effect means that the pet has agreed during this drag, so it is not asked again. A plain
    // rub has no effect and is asked in each frame.
    if (m_Bubble || isAcceptable()) {
        Rub();
    } else {
        Tray().SetItemVisible(false);
        Refuse();
    }
    return true;
}

void StateShower::Rub() {
    const BathInfo& item = BathItem(m_UseItemCode);
    if (!m_Bubble) StartTreatment();
    // Follows the mouth in each frame. The teeth category has an effect of its own, so m_Bubble is
    // set here.
    if (item.m_Category == kTeeth) m_Bubble->SetPosition(Pet().GetBitePosition());

    m_WashCount += (isLesson() ? kLessonWashRate : item.m_WashRate) * Tray().GetDistance();
    Tray().SetWashGaugeVisible(true);
    // The gauge empties as the wash goes on: a count of 50 shows 1 - 50 / 200 = 0.75. A count
    // beyond 200 is clamped to 0 by the tray.
    Tray().SetWashGaugeRate(1 - m_WashCount / kWashDone);
    if (m_WashCount >= kWashDone) FinishRubbing();
    Pet().DemandPetRequest(ItemType(), false);
    Hud().MenuModeLimit(true);
}

void StateShower::StartTreatment() {
    const std::string& category = BathItem(m_UseItemCode).m_Category;
    m_Bubble = CreateRubbingEffect(category);
    if (category == kNails) {
        Pet().ACT_NailCut();
    } else if (category == kTeeth) {
        m_Bubble->SetLocalScale(Vec3(kToothpasteScale));
        Pet().ACT_BrushTees();
    } else {
        Pet().ACT_Wash();
    }
}

void StateShower::FinishRubbing() {
    const bool needsRinsing = BathItem(m_UseItemCode).m_Category == kShampoo;
    if (needsRinsing) PlaySe("SE_SHOWER");
    if (needsRinsing && !isLesson()) Tray().SetItemVisible(false);
    // A player who has washed the pet needs no lesson in it.
    Lessons::MarkShown(Lessons::BATH_TUTORIAL);
    Accept();
    m_WashCount = 0;
    Pet().NotTouchStroke();
    m_Bubble.Destroy();
    Tray().SetWashGaugeVisible(false);
    Sequence = needsRinsing ? Step::eShowerStarts : Step::eAfterUse;
}

void StateShower::ExecNotRubbing() {
    Hud().MenuModeLimit(false);
    // A visible gauge means that rubbing has just stopped. It is tested before it is hidden, so
    // the pose is reset once and not in each idle frame.
    if (Tray().isWashGaugeVisible()) Pet().SetDefaultPositon();
    Tray().SetWashGaugeVisible(false);
    m_Bubble.Destroy();
    // The frame that catches the icon comes here too, as ExecCarchItemforShower is still false in
    // it.
    if (Tray().CheckCatchItem()) return;

    if (m_NadeNotCount > 0) {
        m_NadeNotCount -= Ticks();
    } else if (Main().i_PetNadeCheck()) {
        return;
    }
    Pet().NotTouchStroke();
    if (!isLesson()) Pet().NotNailCut();
}

bool StateShower::ExecUse() {
    switch (Sequence) {
    case Step::eShowerStarts:
        Pet().ACT_Wash();
        Tray().ReleaseHand();
        Create(m_Shawors, "Main/Component/Shawors");
        m_count = 0;
        Sequence = Step::eShower;
        break;
    case Step::eShower:
        Pet().ACT_Wash();
        if (!CountTicks(m_count, kShowerTicks)) break;
        // The water removes itself after its last drops, so it is stopped here and not destroyed.
        m_Shawors->SetStop();
        Sequence = Step::eAfterUse;
        break;
    default:
        UseUp();
        // For the next 60 ticks ExecNotRubbing counts down instead of checking for strokes.
        m_NadeNotCount = kNoStrokingTicks;
        break;
    }
    return false;
}

}  // namespace fluffin
