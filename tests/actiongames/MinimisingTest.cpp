/*
 * Starts a row of games, brings each to a given step, sends the app to the background and back,
 * and checks whether the game has stopped. The step matters: the cup game pauses at step 10 but
 * not at step 1.
 */
#include "actiongames/ActionGame.h"
#include "minigames/frame/MiniGameCatalog.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;
using Minimising = ActionGame;

TEST_F(Minimising, OpensThePauseWindowOfSomeGamesOnly) {
    const struct {
        eMiniGameIDs id;
        int step;
        bool pauses;
    } cases[] = {
        {ePuzzleBabble, 0, true}, {eBilliards, 0, true}, {eGemPuzzle, 0, true},  {eCatcher, 0, true},
        {ePipeConnect, 0, true},  {ePetChase, 0, true},  {eCupAgain, 10, true},  {eCupAgain, 1, false},
        {ePuzzLoop, 0, false},    {eExChange, 0, false}, {eSnakeGame, 0, false}, {eFestival, 0, false},
    };
    for (const auto& [id, step, pauses] : cases) {
        Start(id);
        AwaitStep(step);
        driver.Pause();
        driver.Resume();
        driver.Wait(30);
        EXPECT_EQ(Game().isStopGame(), pauses) << MiniGameEntryOf(id).className;
        // Leaving goes through the pause window, so it must be open even for games that didn't
        // pause by themselves.
        Pause();
        driver.Wait();
        LeaveBy("PauseWindow/Quit");
    }
}

}  // namespace
}  // namespace fluffin
