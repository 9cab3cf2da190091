/*
 * Tests the rules of the pipe, exchange, cup and chase games on their board classes, without
 * starting a game. Each test builds a position or draws random ones, applies one rule and compares
 * cells, positions or counts. Rules with chance in them are repeated, and the outcomes are either
 * checked one by one or collected in a set. The exchange tests share BoardOf and Settle, which
 * write a board as digits and let its falling blocks land.
 */
#include <gmock/gmock.h>

#include "actiongames/cups/CupAgain.h"
#include "actiongames/escape/ChaseBoard.h"
#include "actiongames/exchange/ExChangeBoard.h"
#include "actiongames/pipes/PipeBoard.h"

namespace fluffin {
namespace {

using enum PipeMaze::CellState;

TEST(PipeRules, MazesAreSpanningTreesInsideTheirBorder) {
    // In a maze of one cell there is no neighbour to open a wall to, so the walls keep their
    // initial state.
    EXPECT_EQ(PipeMaze(1, 1).Walls(0), Initial);
    for (int round = 0; round < 50; ++round) {
        const PipeMaze maze(6, 5);
        int openSides = 0;
        for (int cell = 0; cell < 30; ++cell) {
            EXPECT_TRUE(maze.HasFlag(cell, Visited));
            for (const auto side : {Top, Right, Bottom, Left}) {
                if (maze.HasFlag(cell, side)) continue;
                ++openSides;
                // value() throws if an open side leads out of the maze, so this line also checks
                // the border. The neighbour must be open on its facing side as well.
                EXPECT_FALSE(maze.HasFlag(maze.Neighbour(cell, side).value(), PipeMaze::OppositeWall(side)));
            }
        }
        // A spanning tree of 30 cells has 29 links, and each is counted from both of its cells.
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
            // Four quarter turns bring a pipe back to where it began. If none of them fits, the
            // loop still ends and the check of the goal fails.
            for (int turns = 0; turns < 4 && pipe.Openings() != (entry | exit); ++turns) pipe.Turn(90);
        }
        // Stops at the first puzzle that can't be solved, since later rounds would reuse the same
        // board.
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
    // Only the pipes on the way matter here; the other cells keep what the new board gave them.
    for (const auto& [cell, pipe] : pipes) board.Pipe(cell) = pipe;
    EXPECT_FALSE(board.CheckConnectGoal());

    std::vector<int> cells;
    for (const auto& step : board.ConnectedRoute()) cells.push_back(step.cell);
    // Cell 7 joins 6 to 1 on the first pass and 8 to 13 on the second. The straight pipe at 90 in
    // cell 0 runs downwards, so the one at 0 in cell 13 lies across, and the route ends before it.
    EXPECT_THAT(cells, testing::ElementsAre(0, 6, 7, 1, 2, 8, 7));
}

/// Rows from the bottom up; a digit is a block of that kind.
ExChangeBoard BoardOf(const std::vector<std::string>& rows) {
    ExChangeBoard board;
    for (size_t y = 0; y < rows.size(); ++y) {
        // x + 7 * y is the cell number: the second digit of the second row goes to cell 8.
        for (size_t x = 0; x < rows[y].size(); ++x) board.m_StaticBlocks.at(x + 7 * y) = rows[y][x] - '0';
    }
    return board;
}

/// Lets everything land, and gives the number of blocks that vanished meanwhile.
int Settle(ExChangeBoard& board) {
    size_t count = 0;
    // A fall can release further blocks, so the loop runs until none is left in the air and adds
    // up all groups on the way.
    while (!board.m_FreeFallBlock.empty()) {
        for (const auto& cells : board.BlockFall(12)) count += cells.size();
    }
    return static_cast<int>(count);
}

TEST(ExchangeRules, OnlyLinesThroughTheChangedBlockVanish) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int cell;
        std::vector<int> vanished;
    } cases[] = {
        {"two are too few", {"012"}, 1, {}},
        {"a row of four", {"00102"}, 2, {0, 1, 2, 3}},
        {"a column", {"0", "1", "0"}, 7, {0, 7, 14}},
        {"a line elsewhere", {"00012"}, 4, {}},
        {"the same kind again", {"000"}, 1, {0, 1, 2}},
        {"no line round the edge", {"1212100", "1"}, 7, {}},
        {"an L with its corner on the right", {"001", "120", "210"}, 2, {0, 1, 2}},
        {"an L with its corner on the left", {"100", "012", "021"}, 0, {0, 1, 2, 7, 14}},
    };
    for (const auto& [name, rows, cell, vanished] : cases) {
        // Each case puts kind 0 into the cell. "00012" at cell 4 becomes 00010, and its line in
        // cells 0 to 2 stays because the changed block isn't part of it.
        EXPECT_EQ(BoardOf(rows).Exchange(cell, 0), vanished) << name;
    }
}

TEST(ExchangeRules, OnlyADroppedBlockCompletesALineByLanding) {
    ExChangeBoard board = BoardOf({"001", "120", "123"});
    board.Take(2);
    EXPECT_EQ(Settle(board), 0);
    // The column above the taken block moves down by one, so 0, 3 replaces 1, 0, 3. The bottom row
    // is now 000 but remains.
    EXPECT_EQ(board.m_StaticBlocks, BoardOf({"000", "123", "12"}).m_StaticBlocks);

    // The points lie just beyond the left, right and lower limits of the field.
    for (const Vec2 outside : {Vec2(-193, 0), Vec2(192, 0), Vec2(0, -245)}) EXPECT_FALSE(board.Drop(outside, 0));
    EXPECT_TRUE(board.Drop({31, 76}, 0));
    EXPECT_FALSE(board.Drop({0, 140}, 0));
    EXPECT_EQ(Settle(board), 4);
}

TEST(ExchangeRules, ABlockLooksTwoCellsUpForRoomAndNeverReplacesAnother) {
    for (int height = 1; height <= 3; ++height) {
        std::vector<std::string> rows(height, "1");
        ExChangeBoard board = BoardOf(rows);
        board.m_FreeFallBlock.push_back({.kind = 2, .position = ExChangeBoard::CellPosition(0)});
        Settle(board);
        // Column 0 holds `height` blocks and the new one begins in the lowest cell. At heights 1
        // and 2 it settles in cell 7 or 14; at 3 the board must stay unchanged.
        if (height < 3) rows.push_back("2");
        EXPECT_EQ(board.m_StaticBlocks, BoardOf(rows).m_StaticBlocks) << height;
    }
}

TEST(ExchangeRules, BlocksComeOneAtATimeToTheTwoEmptiestColumns) {
    std::set<float> columns;
    for (int round = 0; round < 30; ++round) {
        ExChangeBoard board = BoardOf({"0123"});
        for (int frame = 0; frame < 3; ++frame) board.CalcFallBlockCreate();
        EXPECT_EQ(board.m_FreeFallBlock.size(), 1u);
        columns.insert(board.m_StanbyBlock.value().position.x);
    }
    // Columns 4, 5 and 6 are equally empty, yet only two x positions may come up. Both have to
    // occur within the 30 rounds.
    EXPECT_THAT(columns, testing::ElementsAre(64, 128));
}

TEST(CupRules, MovesTakeTheirWaysAndShufflesGrow) {
    using enum CupMove::Kind;
    const std::pair<CupMove::Kind, Vec2> cases[] = {
        {eLiner, {0, 0}}, {eRoll, {50, -86.6f}}, {eRollReverse, {-50, -86.6f}}};
    for (const auto& [kind, expected] : cases) {
        // On frame 10 the straight move is halfway. The two rolls are on the circle of radius 100
        // around the midpoint, since 50² + 86.6² is about 100².
        EXPECT_LT(glm::distance(CupMove{kind, {-100, 0}, {100, 0}, 10}.Position(), expected), 0.1f);
        // Past the end of its time a move rests exactly on the target, hence the comparison
        // without tolerance.
        EXPECT_EQ((CupMove{kind, {-100, 0}, {100, 0}, 31}.Position()), Vec2(100, 0));
    }
    for (const auto& [hits, fewest] : {std::pair(0, 2), {10, 12}, {11, 15}, {40, 15}}) {
        // The number of moves is drawn from two neighbouring values: 12 or 13 after 10 hits, 15 or
        // 16 after 11, and no more than that after 40.
        EXPECT_THAT(CupAgain::ProductNumberOfTimes(hits), testing::AnyOf(fewest, fewest + 1));
    }
}

TEST(EscapeRules, ThePetGoesStraightThenLeftAndBackOnlyWhenItMust) {
    // It has come from 24 to 25, whose neighbours from the right on are 26, 19, 18, 24, 32 and 33.
    const std::pair<std::vector<int>, int> cases[] = {
        {{}, 26}, {{26}, 19}, {{26, 19, 18}, 32}, {{26, 19, 18, 32, 33}, 24}, {{26, 19, 18, 24, 32, 33}, 25},
    };
    for (const auto& [blocked, destination] : cases) {
        ChaseBoard board(eEscapeDirection::eRight);
        board.StepPet();
        // Cells are blocked only after the first step, or the pet might not reach 25 at all. With
        // 26, 19 and 18 blocked it takes 32 and leaves 24, where it came from, as the last resort.
        for (const int cell : blocked) board.Block(cell);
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
            // isBlocked adds 1 for each blocked cell, so 8, 10 and 12 are totals over the whole
            // board.
            for (int cell = 0; cell < ChaseBoard::kCells; ++cell) count += board.isBlocked(cell);
            counts.insert(count);
        }
        EXPECT_EQ(counts, expected) << plays;
    }
}

}  // namespace
}  // namespace fluffin
