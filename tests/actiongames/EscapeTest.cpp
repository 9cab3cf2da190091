/*
 * Checks the chase rules on a bare ChaseBoard, then plays whole games through the driver. The
 * board tests set up a position and compare where StepPet leads or how many cells start blocked.
 * The game test has PlanEnclosure search on copies of the live board and taps the plan it gets, so
 * the plan holds only while the pet's steps follow from the position alone.
 */
#include <set>
#include "actiongames/ActionGame.h"
#include "actiongames/escape/Chase.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;

TEST(EscapeRules, ThePetGoesStraightThenLeftAndBackOnlyWhenItMust) {
    // It has come from 24 to 25, whose neighbours from the right on are 26, 19, 18, 24, 32 and 33.
    const std::pair<std::vector<int>, int> cases[] = {
        {{}, 26}, {{26}, 19}, {{26, 19, 18}, 32}, {{26, 19, 18, 32, 33}, 24}, {{26, 19, 18, 24, 32, 33}, 25},
    };
    for (const auto& [blocked, destination] : cases) {
        ChaseBoard board(eEscapeDirection::eRight);
        // On an empty board this first step leads from 24 to 25 and fixes the heading on which the
        // next choice depends.
        board.StepPet();
        for (const int cell : blocked) board.Block(cell);
        // StepPet returns false once all six neighbours are blocked, and the pet then stays on 25.
        EXPECT_EQ(board.StepPet(), destination != 25);
        EXPECT_EQ(board.PetCell(), destination);
    }
}

TEST(EscapeRules, PractisedPlayersStartWithFewerBlocks) {
    const std::pair<int, std::set<int>> cases[] = {
        {3, {12}}, {4, {10, 12}}, {7, {10, 12}}, {8, {8, 10, 12}}, {99, {8, 10, 12}}};
    for (const auto& [plays, expected] : cases) {
        std::set<int> counts;
        for (int round = 0; round < 60; ++round) {
            ChaseBoard board;
            board.BlockStartingCells(plays);
            int count = 0;
            for (int cell = 0; cell < ChaseBoard::kCells; ++cell) count += board.isBlocked(cell);
            counts.insert(count);
        }
        // The sets must be equal, so the 60 rounds have to bring up each allowed count at least
        // once and no other.
        EXPECT_EQ(counts, expected) << plays;
    }
}

using EscapeGame = ActionGame;

/// The cells to block, the last one first, to enclose the pet within so many turns.
std::optional<std::vector<int>> PlanEnclosure(const ChaseBoard& board, int turns) {
    if (turns == 0 || board.isPetOnBorder()) return std::nullopt;
    for (int direction = 0; direction < 6; ++direction) {
        const int cell = ChaseBoard::Neighbour(board.PetCell(), static_cast<eEscapeDirection>(direction));
        ChaseBoard next = board;
        if (!next.Block(cell)) continue;
        // An empty plan means the pet is enclosed, while nullopt means a dead end. Cells are
        // appended as the recursion unwinds, hence the last block comes first.
        auto plan = next.StepPet() ? PlanEnclosure(next, turns - 1) : std::vector<int>();
        if (!plan) continue;
        plan->push_back(cell);
        return plan;
    }
    return std::nullopt;
}

TEST_F(EscapeGame, ScoresTheTurnsSavedUnlessThePetGetsAway) {
    int turns = 0;
    const int score = PlayThrough<Chase>(ePetChase, [&](Chase& game) {
        driver.Tap(ChaseBoard::CellPosition(game.Board().PetCell()));
        EXPECT_EQ(game.ShownScore(), 0);
        std::vector<int> plan = PlanEnclosure(game.Board(), 14).value();
        turns = static_cast<int>(plan.size());
        for (; !plan.empty(); plan.pop_back()) {
            if (plan.size() == 2) driver.TourShot("Chase-play");
            driver.Tap(ChaseBoard::CellPosition(plan.back()));
        }
        EXPECT_EQ(Ending(), eGreat);
    });
    // The tap on the pet's own cell must not count as a turn: a plan of 8 cells gives 220.
    EXPECT_EQ(score, (30 - turns) * 10);

    Start(ePetChase);
    for (int cell = 0; cell < ChaseBoard::kCells && Game().CurrentStep() == 0; ++cell) {
        driver.Tap(ChaseBoard::CellPosition(cell));
    }
    EXPECT_TRUE(Game<Chase>().Board().isPetOnBorder());
    EXPECT_EQ(Ending(), eGameOver);
    EXPECT_EQ(AwaitResult(), 0);
    // Time left over shows that the escape ended this play, not the clock.
    EXPECT_GT(Game().TimeLeft(), 0);

    Retry();
    EXPECT_EQ(Ending(), eTimeUp);
}

}  // namespace
}  // namespace fluffin
