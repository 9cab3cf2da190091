/*
 * Runs the walk frame by frame, along with the question whether to give it up. A walking frame
 * takes at most one way out: goal, dead end, stop button or options. The stop button leads through
 * dimming and a growing window to the question, and resuming undoes both before the piece can move
 * again.
 */
#include "walk/states/StateMove.h"

#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "frame/ui/CommonWindow.h"
#include "home/OptionWindowComp.h"
#include "online/analytics/AnalyticsManager.h"
#include "walk/rules/Maze.h"
#include "walk/windows/MazeMenu.h"

namespace fluffin {
namespace {

constexpr float kDimSpeed = 0.2f;

}  // namespace

REGISTER_STATE(eMove, StateMove);

void StateMove::Exec() {
    Items().StartNumberFlash();
    switch (Sequence) {
    case Step::eWalking:
        ExecWalking();
        break;
    case Step::eDimming:
        if (Main().i_ScreenAlphaFadeIn(kDimSpeed)) PrepareQuestion();
        break;
    case Step::eOpening:
        if (Dialog().WindowAugMent()) Sequence = Step::eAsking;
        break;
    case Step::eAsking:
        if (Dialog().TouchLeftButton()) Sequence = Step::eGivingUp;
        if (Dialog().TouchRightButton()) Sequence = Step::eResuming;
        break;
    case Step::eGivingUp:
        if (!SceneManager::GetInstance().IsFinishFade()) break;
        RestoreHomeHud();
        PostAnalytics(ePostMessageType::eSAMPO_FAILCOUNT);
        Sequence = Step::eGoingHome;
        break;
    case Step::eGoingHome:
        i_ReturnDogHome();
        break;
    case Step::eResuming:
        // The short circuit keeps the dimming in place until the window has finished contracting.
        if (Dialog().WindowContract() && Main().i_ScreenAlphaFadeOut(kDimSpeed)) Sequence = Step::eWalking;
        break;
    }
}

void StateMove::ExecWalking() {
    const auto isWall = [](int chip, Side side) { return Main().m_maze->isWall(chip, side); };
    // Walk comes first, so reaching the goal wins even if the piece could not move on from there.
    if (Walk(isWall)) {
        // The first walk starts at kLastRound and so ends after its single maze.
        Main().i_ChangeState(Main().RoundNum == kLastRound ? eGameState::eGoal : eGameState::eMazeRoundMove);
    } else if (Piece().i_CheckMateCheck(isWall)) {
        PlaySe("MISS_TAKE");
        Main().i_ChangeState(eGameState::eReborn);
        i_RestartLabyrinth();
        // Counted as soon as the piece is stuck, even if the player then pays to go on.
        PostAnalytics(ePostMessageType::eSAMPO_FAILCOUNT);
    } else if (Main().m_MazeMenu->TouchStopButton()) {
        Sequence = Step::eDimming;
    } else if (Main().m_MazeMenu->TouchSettingButton()) {
        OpenOptions();
    }
}

// Sequence stays at eWalking, so closing the options needs no resuming step here.
void StateMove::OpenOptions() {
    OptionWindowComp& options = *Main().m_OptionWindow;
    options.SetActive(true);
    Main().m_eGameModeState = eMODE_STATE::eOPTION_MODE;
    options.SetOpenActionWindow();
    options.SetTitleButtonVisible(false);
}

void StateMove::PrepareQuestion() {
    Dialog().SetAllVisible(true);
    Dialog().SetDualButtonMode();
    Dialog().TXT_RETIRE_TXT();
    Dialog().WindowMinimumSizeSet();
    Sequence = Step::eOpening;
}

}  // namespace fluffin
