/*
 * Runs the kitchen screen, where a red dish is shown while the pet eats. The meal of the first run
 * takes a longer path: StartAction notes it in isEatTutotorial, FinishAction then sets eAfterUse
 * instead of leaving the screen idle, and ExecWayHome holds that step until the home button is
 * released.
 */
#include "home/care/StateMeal.h"

#include "frame/Controls.h"
#include "frame/consts/Items.h"
#include "frame/consts/Pets.h"
#include "frame/player/Lessons.h"
#include "home/tutorial/TutorialArrowWindow.h"
#include "hud/PlayerUI.h"
#include "pet/PetModelManager.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr Vec2 kAdvicePosition{0, 75};

constexpr std::array kDrinkCodes = {0, 10};

bool isDrink(int code) {
    return std::ranges::count(kDrinkCodes, code) > 0;
}

}  // namespace

REGISTER_STATE(eMeal, StateMeal);

// The lesson is given while either flag is missing, so a player with just one of the two set still
// gets it.
StateMeal::StateMeal()
    : StateHandOver({Consts::eItemTypes::eFOOD, Lessons::FOOD_TUTORIAL | Lessons::NEW_EAT_TUTORIAL, "FOOD_",
                     "アイテム購入(Food)"},
                    eROOM_TYPE::eROOM_KITCHEN) {}

void StateMeal::Enter() {
    StateHandOver::Enter();
    isEatTutotorial = false;
    // Sequence is set by the base Enter, so the lesson can be tested only after it.
    if (isLesson()) Hud().MenuModeLimit(true);
}

void StateMeal::Exec() {
    if (isLesson() || isEatTutotorial) Hud().SetNoChargeMode(true);
    StateHandOver::Exec();
}

void StateMeal::Exit() {
    StateHandOver::Exit();
    Pet().SetRedDishVisible(false);
    Pet().SetDefaultPositon();
    // Blink may have left the button half faded, so its full alpha is restored on the way out.
    Hud().GetHomeButton()->SetAlphaWithChildren(1);
    m_TutorialArrowWindow.Destroy();
}

float StateMeal::Gauge() const {
    return Pet().GetNowHangryPoint();
}

void StateMeal::ApplyEffect() {
    Pet().SetFoodItemEffect(SelectedItem());
}

void StateMeal::StartAction() {
    using enum Consts::eVOICE_TIMING;
    // The way home is pointed out only if NEW_EAT_TUTORIAL is unset. A lesson given for
    // FOOD_TUTORIAL alone ends in the idle step.
    isEatTutotorial = isLesson() && !Lessons::AnyShown(Lessons::NEW_EAT_TUTORIAL);
    Pet().SetRedDishVisible(true);
    Pet().ACT_FoodEat();
    Pet().PlayVoiceAction(isDrink(m_UseItemCode) ? eDRINKING : eFOOD_EATING);
}

void StateMeal::ContinueAction() {
    Pet().ACT_FoodEat();
}

void StateMeal::FinishAction() {
    Pet().SetRedDishVisible(false);
    ShowHappiness();
    Pet().SetDefaultPositon();
    if (isEatTutotorial) PointTheWayHome();
}

// eAfterUse must not reach the base method, which would continue the eating and could use up a
// second item.
bool StateMeal::ExecUse() {
    return Sequence == Step::eAfterUse ? ExecWayHome() : StateHandOver::ExecUse();
}

void StateMeal::PointTheWayHome() {
    Hud().MenuModeLimit(true);
    Create(m_TutorialArrowWindow, "Main/Component/TutorialArrowWindow");
    m_TutorialArrowWindow->SetPosition(kAdvicePosition, {Hud().GetHomeButton()}, false);
    m_TutorialArrowWindow->SetText(Text(TID_TUTORIAL_016));
    Sequence = Step::eAfterUse;
}

bool StateMeal::ExecWayHome() {
    Hud().GetHomeButton()->SetAlphaWithChildren(m_TutorialArrowWindow->Blink());
    if (!isReleasedOver(Hud().GetHomeButton())) return false;
    PlaySe(kSoundYes);
    Main().i_ChangeState(eGameState::eMainManu);
    return true;
}

}  // namespace fluffin
