#include <algorithm>

#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/consts/ToInt.h"
#include "home/StateMainMenu.h"
#include "home/state/StrokeHand.h"
#include "home/tutorial/TutorialArrowWindow.h"
#include "hud/MainMenuWindow.h"
#include "hud/PlayerUI.h"
#include "pet/PetModelManager.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr Vec2 kAbovePet{0, 75};
constexpr Vec2 kAtPetsFeet{0, -140};
constexpr int kMostStrokeLeads = 5;

}  // namespace

/// The lesson that takes the place of the arrival. A new pet first introduces itself, and one that is back from its
/// first walk first says that it is hungry.
std::optional<StateMainMenu::Step> StateMainMenu::DueLesson() {
    const eGameState from = Main().m_ePrevGameState;
    const bool hasWalked = Player().IsFirstTimeTutorial(Global::NEW_OSAMPO_TUTORIAL);
    const bool hasEaten = Player().IsFirstTimeTutorial(Global::NEW_EAT_TUTORIAL);
    const bool hasPlayed = Player().IsFirstTimeTutorial(Global::GAMECENTER_TUTORIAL);

    if (!hasWalked && from != eGameState::eTutorial) return Step::eStartStrokeLesson;
    if (hasWalked && !hasEaten && from != eGameState::eGoal) return Step::eStartMealLesson;
    if (hasEaten && !hasPlayed) return Step::eStartArcadeLesson;
    return std::nullopt;
}

void StateMainMenu::StartLesson(Step lesson) {
    Pet().SetDefaultPositon();
    Hud().SetNormalPosition();
    Hud().SetBottomUIHidePosition();
    m_MainWindow->SetPopPosition();
    mySeq = lesson;

    if (lesson != Step::eStartStrokeLesson) return;
    // A lesson tops the leads up to the table's, and never takes back what a replay finds the player holding.
    Player().Pay({.leads = std::max(PlayerBeginDate::Load().BeginLead - Player().GetNormalLife(), 0)});
    Hud().SetNoChargeMode(true);
}

void StateMainMenu::ExecLesson(Step step) {
    switch (step) {
    case Step::eStartStrokeLesson:
        // Here rather than on entry, since a new pet reaches the lesson after its introduction.
        Player().SetStaticStorokeTime();
        m_LessonLeads = Player().GetNormalLife();
        Create(m_StokeHand, "Main/Component/StrokeHand");
        PointAt(m_StokeHand->GetStrokeHandSprite(), kAbovePet, Text(TID_TUTORIAL_008, {{"[NUM]", kMostStrokeLeads}}));
        mySeq = Step::eStrokeLesson;
        break;
    case Step::eStrokeLesson:
        RunStrokeLesson();
        break;
    case Step::eStartWalkLesson:
        m_StokeHand.Destroy();
        Main().i_PetTouchStaticOut();
        // A player who held too many leads to earn one is not told of one.
        PointAt(m_MainWindow->m_SanpoButton, kAtPetsFeet,
                Text(Player().GetNormalLife() > m_LessonLeads ? TID_TUTORIAL_009 : TID_TUTORIAL_048));
        mySeq = Step::eWalkLesson;
        break;
    case Step::eWalkLesson:
        RunWalkLesson();
        break;
    case Step::eEndWalkLesson:
        Fade().StartFadeIn();
        Dismiss(m_TutoArrowSWindow, Step::eToTutorialWalk);
        break;
    case Step::eToTutorialWalk:
        if (Fade().IsFinishFade()) LeaveForWalk(eGameState::eTutorialMaze);
        break;
    case Step::eStartMealLesson:
        PointAt(m_MainWindow->GetEatButton(), kAbovePet, Text(TID_TUTORIAL_015));
        mySeq = Step::eMealLesson;
        break;
    case Step::eMealLesson:
        RunMealLesson();
        break;
    case Step::eStartArcadeLesson:
        PointAt(m_MainWindow->m_GameButton, kAbovePet, Text(TID_TUTORIAL_017));
        mySeq = Step::eArcadeLesson;
        break;
    case Step::eArcadeLesson:
        RunArcadeLesson();
        break;
    default:
        break;
    }
}

void StateMainMenu::PointAt(Ref<Sprite> target, Vec2 position, std::string_view text) {
    if (!m_TutoArrowSWindow) Create(m_TutoArrowSWindow, "Main/Component/TutorialArrowWindow");
    m_TutoArrowSWindow->SetPosition(position, {target}, false);
    m_TutoArrowSWindow->SetText(text);
}

void StateMainMenu::RunStrokeLesson() {
    m_TutoArrowSWindow->Blink();
    if (Input::isPressed()) m_StokeHand.Destroy();

    // Only this lead ends the lesson, so it must not depend on the server.
    Player().m_isStrokeLesson = true;
    const bool hasStroked = Main().i_PetNadeCheck();
    Player().m_isStrokeLesson = false;

    // A player who holds too many leads to earn one ends the lesson with the stroke alone.
    const bool hasEarned = Player().GetNormalLife() > m_LessonLeads;
    if (!hasEarned && !(hasStroked && Player().CheckLifeLimitOver())) return;
    m_MainWindow->SetHandIconAlphaNum(1);
    mySeq = Step::eStartWalkLesson;
}

void StateMainMenu::RunWalkLesson() {
    Main().i_PetTouchStaticOut();
    m_MainWindow->SetSampoButtonAlphaNum(m_TutoArrowSWindow->Blink());
    if (!m_MainWindow->TouchSanpoButton()) return;
    PlaySe(kSoundYes);  // the lesson's buttons click as they do after it
    m_MainWindow->SetSampoButtonAlphaNum(1);
    mySeq = Step::eEndWalkLesson;
}

void StateMainMenu::RunMealLesson() {
    m_MainWindow->SetEatButtonAlpha(m_TutoArrowSWindow->Blink());
    if (m_MainWindow->TouchCategoryButton() != ToInt(MainMenuWindow::eMainButtonState::eMeal)) return;
    m_MainWindow->SetEatButtonAlpha(1);
    Main().i_ChangeState(eGameState::eMeal);
}

void StateMainMenu::RunArcadeLesson() {
    m_MainWindow->SetGameButtonAlpha(m_TutoArrowSWindow->Blink());
    if (!m_MainWindow->TouchGameButton()) return;
    PlaySe(kSoundYes);
    m_MainWindow->SetGameButtonAlpha(1);
    Main().i_ChangeState(eGameState::eStroke);
}

}  // namespace fluffin
