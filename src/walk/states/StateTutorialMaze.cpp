/*
 * Leads the player through one fixed maze: dead ends, the virus, the route, the walk itself and
 * the arrival. Enter works out a single route, which later supplies both the arrows and the limits
 * on where the piece may go. Each lesson waits for a button or a press before setting up the next.
 * A player who has had the lessons gets the start banner and then the ordinary eMove in the same
 * maze.
 */
#include "walk/states/StateTutorialMaze.h"

#include <algorithm>

#include "frame/Controls.h"
#include "frame/MainResourceManager.h"
#include "frame/SceneManager.h"
#include "frame/player/Lessons.h"
#include "home/tutorial/TutorialArrowWindow.h"
#include "home/tutorial/TutorialRootArrow.h"
#include "pet/PetModelManager.h"
#include "texts/TextKey.h"
#include "walk/rules/Maze.h"
#include "walk/rules/MazeRoutes.h"

namespace fluffin {
namespace {

const Chips kShownDeadEnds = {4, 19, 46};
constexpr Vec2 kBalloonPosition{0, -100};
constexpr float kFaintArrows = 0.25f;

}  // namespace

REGISTER_STATE(eTutorialMaze, StateTutorialMaze);

void StateTutorialMaze::Enter() {
    // With the lessons skipped, StateMove runs this maze, and the last round makes it go on to
    // eGoal instead of another maze.
    BeginWalk(kLastRound);
    const ItemLayout layout = ItemLayout::Tutorial(*Main().m_maze, Main().Pet().isCat());
    // If there are several routes, the first is the one taught and enforced.
    m_Route = MazeRoutes(*Main().m_maze, layout.m_Start, layout.m_Goal).All().at(0);
    ShowMaze(layout);
    m_Step = Step::eWaitFade;
}

void StateTutorialMaze::Exec() {
    Items().StartNumberFlash();
    switch (m_Step) {
    case Step::eWaitFade:
        if (SceneManager::GetInstance().IsFinishFade()) Begin();
        break;
    case Step::eBanner:
        ShowStartBanner(m_StartTelop);
        break;
    case Step::eDeadEnds:
        m_TutoArrowSWindow->Blink();
        if (m_TutoArrowSWindow->TouchPushButton()) ExplainVirus();
        break;
    case Step::eVirus:
        // The virus pulses in step with the balloon, as Blink returns the alpha to use.
        Items().GetVirusSprite()->SetAlpha(m_TutoArrowSWindow->Blink());
        if (m_TutoArrowSWindow->TouchPushButton()) ExplainRoute();
        break;
    case Step::eRoute:
        m_ArrowRoute->SetArrowsAlpha(m_TutoArrowSWindow->Blink());
        // This balloon has no button, so a press anywhere begins the walk.
        if (!Input::isPressed()) break;
        // The arrows stay on as a faint guide until the goal is reached.
        m_ArrowRoute->SetArrowsAlpha(kFaintArrows);
        m_TutoArrowSWindow.Destroy();
        m_Step = Step::eWalking;
        break;
    case Step::eWalking:
        WalkTheRoute();
        break;
    case Step::eArrived:
        m_TutoArrowSWindow->Blink();
        if (!m_TutoArrowSWindow->TouchPushButton()) break;
        m_TutoArrowSWindow.Destroy();
        Main().i_ChangeState(eGameState::eGoal);
        break;
    }
}

void StateTutorialMaze::Begin() {
    Main().Pet().SetPetModelVisible(false);
    if (Lessons::AnyShown(Lessons::NEW_OSAMPO_TUTORIAL)) {
        m_StartTelop.Start();
        m_Step = Step::eBanner;
    } else {
        Explain(Text(TID_TUTORIAL_010), Floor().SpritesOf(kShownDeadEnds), true);
        m_Step = Step::eDeadEnds;
    }
}

// Reuses the open balloon from lesson to lesson and creates one only when there is none, as at the
// start and again on arrival.
void StateTutorialMaze::Explain(const std::string& text, const std::vector<Ref<Sprite>>& targets, bool hasButton) {
    if (!m_TutoArrowSWindow) {
        m_TutoArrowSWindow =
            MainResourceManager::CreateComponent<TutorialArrowWindow>("Main/Component/TutorialArrowWindow");
    }
    m_TutoArrowSWindow->SetPosition(kBalloonPosition, targets, hasButton);
    m_TutoArrowSWindow->SetText(text);
}

void StateTutorialMaze::ExplainVirus() {
    // The format drops trailing zeros, so 5.0 would read "5" and 2.5 stays "2.5".
    const std::string text = Text(TID_TUTORIAL_011, {{"[NUM]", fmt::format("{:g}", VirusDamage())}});
    Explain(text, Floor().SpritesOf({ItemLayout::kTutorialVirusChip}), true);
    m_Step = Step::eVirus;
}

void StateTutorialMaze::ExplainRoute() {
    // The blinking can stop at any alpha, so the virus is made fully opaque again.
    Items().GetVirusSprite()->SetAlpha(1);
    Explain(Text(TID_TUTORIAL_012), {}, false);
    m_ArrowRoute = MainResourceManager::CreateComponent<TutorialRootArrow>("Main/Component/TutorialRootArrow");
    m_ArrowRoute->SetUpperArrows(Floor().SpritesOf(m_Route));
    m_Step = Step::eRoute;
}

void StateTutorialMaze::WalkTheRoute() {
    // A side is open only if this chip and the one beyond it stand next to each other, in that
    // order, in the route. On a route 3, 8, 9 the step from 8 to 9 is open, while 8 to 3 is a
    // wall: the piece can't turn back.
    const auto isOffRoute = [this](int chip, Side side) {
        return std::ranges::search(m_Route, std::array{chip, ChipBeyond(chip, side)}).empty();
    };
    if (!Walk(isOffRoute)) return;
    m_ArrowRoute.Destroy();
    Log::Line(Piece().m_Haul.DEBUG_ITEMLIST_PRINT());
    Explain(Text(TID_TUTORIAL_013), {Piece().Picture()}, true);
    m_Step = Step::eArrived;
}

}  // namespace fluffin
