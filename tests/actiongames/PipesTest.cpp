/*
 * Tests mazes, puzzles and water routes on the pipe classes and then plays one full pipe game. The
 * puzzles' own best answer serves both parts: its entry and exit sides tell how each pipe must
 * lie. In the game those turns are made by taps, after which the test follows the water step by
 * step to the pet and compares the score with the time left.
 */
#include "actiongames/ActionGame.h"
#include "actiongames/pipes/PipeConnect.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;
using enum PipeMaze::CellState;

TEST(PipeRules, MazesAreSpanningTreesInsideTheirBorder) {
    EXPECT_EQ(PipeMaze(1, 1).Walls(0), Initial);
    for (int round = 0; round < 50; ++round) {
        const PipeMaze maze(6, 5);
        int openSides = 0;
        for (int cell = 0; cell < 30; ++cell) {
            EXPECT_TRUE(maze.HasFlag(cell, Visited));
            for (const auto side : {Top, Right, Bottom, Left}) {
                if (maze.HasFlag(cell, side)) continue;
                ++openSides;
                // Openings must agree from both sides, and an open side on the outer border would
                // make value() throw.
                EXPECT_FALSE(maze.HasFlag(maze.Neighbour(cell, side).value(), PipeMaze::OppositeWall(side)));
            }
        }
        // All 30 cells are visited and joined by 29 links, seen once from each end, which makes
        // 58.
        EXPECT_EQ(openSides, 2 * 29);
    }
}

TEST(PipeRules, EveryPuzzleCanBeSolved) {
    PipeBoard board;
    for (int round = 0; round < 200; ++round) {
        board.InitializePipes();
        EXPECT_THAT(board.Goal(), testing::AllOf(testing::Ge(31), testing::Le(35)));
        for (const auto& [cell, entry, exit] : board.BestAnswer()) {
            PipeConnectPipe& pipe = board.Pipe(cell);
            // A straight pipe fits after at most one quarter turn, other shapes after at most
            // three; the limit of four only keeps a mismatch from looping for ever.
            for (int turns = 0; turns < 4 && pipe.Openings() != (entry | exit); ++turns) pipe.Turn(90);
        }
        ASSERT_TRUE(board.CheckConnectGoal());
    }
}

TEST(PipeRules, WaterPassesACurveTwice) {
    using enum ePIPE_TYPE;
    PipeBoard board;
    // Down into cell 6, into the curve at 7, round by 1, 2 and 8 back into it, and on down to 13.
    const std::map<int, PipeConnectPipe> pipes = {
        {0, {eSTRAIGHT, 90}},    {6, {eORTHOGONAL, 0}},  {7, {eCURV, 0}},      {1, {eORTHOGONAL, 270}},
        {2, {eORTHOGONAL, 180}}, {8, {eORTHOGONAL, 90}}, {13, {eSTRAIGHT, 0}},
    };
    for (const auto& [cell, pipe] : pipes) board.Pipe(cell) = pipe;
    EXPECT_FALSE(board.CheckConnectGoal());

    std::vector<int> cells;
    for (const auto& step : board.ConnectedRoute()) cells.push_back(step.cell);
    // The route lists cell 7 twice, so following the water must not stop at a cell merely because
    // it was passed before.
    EXPECT_THAT(cells, testing::ElementsAre(0, 6, 7, 1, 2, 8, 7));
}

using PipeGame = ActionGame;

TEST_F(PipeGame, BringsWaterToThePetAndScoreTheTimeLeft) {
    float timeLeft = 0;
    const int score = PlayThrough<PipeConnect>(ePipeConnect, [&](PipeConnect& game) {
        game.DebugReset();
        game.DebugRootVisible(false);
        driver.TourShot("PipeConnect-play");
        const PipeBoard& board = game.Board();
        for (const auto& [cell, entry, exit] : board.BestAnswer()) {
            do {
                driver.Tap(game.CellPosition(cell));
            } while (game.CurrentStep() == 0 && board.Pipe(cell).Openings() != (entry | exit));
        }
        // Taken before the waiting below, because the score depends on the time left when the
        // route was finished.
        timeLeft = game.TimeLeft();
        AwaitStep(36);
        driver.TourShot("PipeConnect-water");
        AwaitStep(43);
        // Divides by 80 to get from the cell's screen position to the pet's world position.
        EXPECT_FLOAT_EQ(driver.Pet().GetPosition().x, game.CellPosition(board.Goal()).x / 80);
        driver.Wait(25);
        driver.TourShot("PipeConnect-drink");
        EXPECT_EQ(Ending(), eFinish);
    });
    EXPECT_GT(score, 400);
    EXPECT_EQ(score, static_cast<int>(timeLeft / 6));
}

}  // namespace
}  // namespace fluffin
