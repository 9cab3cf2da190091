/*
 * Plays the scenes of care: meals, toys, refusal and joy. `Perform` starts a clip list on the home
 * spot and ends the action once the pet stands idle, and `PerformWithoutFades` wraps it with
 * cross-fades off. Toy scenes finish sitting, which `Perform` does not take as an end, so
 * `ACT_PlayBall` carries them on and hands the toy over to the floor. The poses at the end leave
 * `ProductSeq` alone.
 */
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

constexpr float kGobbleAt = 0.35f;
constexpr float kGobbleTo = 0.8f;

enum MealStep { eGobble = 4 };
enum PlayStep { ePutDiscDown = 6 };

}  // namespace

/// The action that plays `clips` on the home spot and ends when the pet stands idle.
void PetModelManager::Perform(const ClipList& clips) {
    if (ProductSeq == ActionStep::eStart) {
        TakeCentreStage();
        Play(clips);
        ProductSeq = ActionStep::eRunning;
    } else if (ProductSeq == ActionStep::eRunning && isStanding()) {
        ProductSeq = ActionStep::eNone;
    }
}

/// As `Perform`, for clips that have to stay in step with a dish or a toy.
void PetModelManager::PerformWithoutFades(const ClipList& clips) {
    // Without this, a call after the end would find `ActionEnd` still true and switch the fades
    // back on, even if something else had turned them off since.
    if (ProductSeq != ActionStep::eStart && ProductSeq != ActionStep::eRunning) return;
    // Set before `Perform` starts the clips, so that the first one also begins without a fade.
    if (ProductSeq == ActionStep::eStart) m_PetModel->SetNoCrossMode(true);
    Perform(clips);
    if (ActionEnd()) m_PetModel->SetNoCrossMode(false);
}

void PetModelManager::ACT_FoodEat() {
    if (ProductSeq == eGobble) return Gobble();
    // Kept at 0 outside the hurried meal, so that `Gobble` compares its first position with the
    // start of the loop.
    m_ACT_FoodEatPrevPer = 0;
    PerformWithoutFades({"Eat_In", "Eat_Loop", "Eat_Out", Clip::kStand});
}

/// A hurried meal, which skips the middle of the chewing.
void PetModelManager::Gobble() {
    if (!CheckNowAction("Eat_Loop")) return;
    const float eaten = m_PetModel->NowSeekAnimation();
    // Goes on only in the call that crosses 0.35: from 0.30 to 0.36 it jumps, from 0.36 to 0.40 it
    // does not. The new position is stored in either case.
    if (std::exchange(m_ACT_FoodEatPrevPer, eaten) > kGobbleAt || eaten <= kGobbleAt) return;
    m_PetModel->SeekAnimation(kGobbleTo);
    // Back on the normal step, `PerformWithoutFades` can end the meal and restore the fades.
    ProductSeq = ActionStep::eRunning;
}

void PetModelManager::ACT_DragEat() {
    PerformWithoutFades({"Drag_In", "Drag_Loop", "Drag_Out", Clip::kStand});
}

void PetModelManager::ACT_NO_THANKYOU() {
    Perform({"Unwill", Clip::kStand});
}

void PetModelManager::ACT_Happy() {
    Perform({"Happy", Clip::kStand});
}

void PetModelManager::ACT_PlayBall() {
    if (ProductSeq == ActionStep::eStart) {
        TakeCentreStage();
        PlayWithoutFade({"PlayBall", Clip::kSit});
        ProductSeq = ActionStep::eRunning;
        return;
    }
    // Waits for the sit rather than for a certain clip, which lets the other toy actions, whose
    // lists also end in a sit, finish here.
    if ((ProductSeq != ActionStep::eRunning && ProductSeq != ePutDiscDown) || !isSitting()) return;

    // A disc takes one more round, in which pet and toy play matching clips. The separate step
    // keeps this branch from being taken again at the second sit.
    if (ProductSeq == ActionStep::eRunning && m_FloarToyModel.ItemCategory() == ToyCategory::eDisc) {
        Play({"Disc_Stand_out", Clip::kSit});
        m_Toy->SetAction("Disc_out");
        ProductSeq = ePutDiscDown;
        return;
    }
    m_FloarToyModel.SetToyModel(m_Toy, isCat());
    // A biting game ends here too, and would leave the pet jerking from clip to clip.
    m_PetModel->SetNoCrossMode(false);
    ProductSeq = ActionStep::eNone;
}

void PetModelManager::ACT_Disc_Catch() {
    if (ProductSeq == ActionStep::eStart) m_PetModel->SetNoCrossMode(true);
    Perform({"Disc_Catch", Clip::kSit});
    // The fades are back on before the call returns, so they are off only while the clips are
    // being started.
    m_PetModel->SetNoCrossMode(false);
}

void PetModelManager::ACT_PlayKit() {
    Perform({"PlayKit", Clip::kSit});
}

void PetModelManager::ACT_Bite() {
    PerformWithoutFades({"PlayBite_In", "PlayBite_Loop", "PlayBite_Out", Clip::kSit});
}

void PetModelManager::ACT_Wash() {
    // The pose may be asked for in every frame, and would start over each time without this check.
    if (!CheckNowAction("Petting")) Play({"Petting", Clip::kStand});
}

void PetModelManager::ACT_NailCut() {
    if (!CheckNowAction("Cut_Claw")) Play({"Cut_Claw", Clip::kStand});
}

void PetModelManager::ACT_BrushTees() {
    if (!CheckNowAction("Cut_Claw")) Play({"Drag_In", "Drag_Loop", "Drag_Out", Clip::kStand});
}

void PetModelManager::NotNailCut() {
    // Breaks off the nail clip alone; any other clip plays on.
    if (CheckNowAction("Cut_Claw")) SetDefaultPose();
}

}  // namespace fluffin
