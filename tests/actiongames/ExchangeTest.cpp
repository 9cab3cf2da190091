/*
 * Tests the block exchange board by itself and then in a running game. Boards are written as rows
 * of digits, changed by one exchange, drop or fall, and compared with the cells or rows expected.
 * Falling blocks live in a list apart from the settled ones, so the tests let that list run empty
 * before they look at the settled cells. The game test picks its moves by trying them on copies of
 * the board.
 */
#include <set>
#include "actiongames/ActionGame.h"
#include "actiongames/exchange/ExChangeTray.h"
#include "actiongames/exchange/ExChanger.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;

/// Rows from the bottom up; a digit is a block of that kind.
ExChangeBoard BoardOf(const std::vector<std::string>& rows) {
    ExChangeBoard board;
    for (size_t y = 0; y < rows.size(); ++y) {
        // Cells are numbered along rows of seven, so {"0", "1", "0"} fills cells 0, 7 and 14.
        // Columns beyond the end of a short row stay as the new board has them.
        for (size_t x = 0; x < rows[y].size(); ++x) board.m_StaticBlocks.at(x + 7 * y) = rows[y][x] - '0';
    }
    return board;
}

/// Lets everything land, and gives the number of blocks that vanished meanwhile.
int Settle(ExChangeBoard& board) {
    size_t count = 0;
    while (!board.m_FreeFallBlock.empty()) {
        for (const auto& cells : board.i_BlockFall(12)) count += cells.size();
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
        // In the edge case cells 5, 6 and 7 are all 0 after the change, but 7 starts the next row.
        // With the corner on the right, column 2, 9, 16 matches too, yet only the row is expected
        // to vanish.
        EXPECT_EQ(BoardOf(rows).Exchange(cell, 0), vanished) << name;
    }
    // Without a cell the whole board is searched, which finds 0 to 2 and 4 to 6.
    EXPECT_EQ(BoardOf({"0001222"}).i_Check(std::nullopt).size(), 6u);
}

TEST(ExchangeRules, OnlyADroppedBlockCompletesALineByLanding) {
    ExChangeBoard board = BoardOf({"001", "120", "123"});
    board.Take(2);
    // Taking cell 2 lets the 0 above it slide down and complete the bottom row, which must stay.
    EXPECT_EQ(Settle(board), 0);
    EXPECT_EQ(board.m_StaticBlocks, BoardOf({"000", "123", "12"}).m_StaticBlocks);

    for (const Vec2 outside : {Vec2(-193, 0), Vec2(192, 0), Vec2(0, -245)}) EXPECT_FALSE(board.Drop(outside, 0));
    // The drop lands next to the three waiting blocks of kind 0, so four vanish. The second drop
    // is refused while this one is still falling.
    EXPECT_TRUE(board.Drop({31, 76}, 0));
    EXPECT_FALSE(board.Drop({0, 140}, 0));
    EXPECT_EQ(Settle(board), 4);
}

TEST(ExchangeRules, ABlockLooksTwoCellsUpForRoomAndNeverReplacesAnother) {
    for (int height = 1; height <= 3; ++height) {
        std::vector<std::string> rows(height, "1");
        ExChangeBoard board = BoardOf(rows);
        board.m_FreeFallBlock.push_back({.kind = 2, .position = ExChangeBoard::i_GetIndexPosition(0)});
        Settle(board);
        // The falling block starts inside cell 0. With one or two blocks there it ends on top of
        // them; with three it finds no room and is gone.
        if (height < 3) rows.push_back("2");
        EXPECT_EQ(board.m_StaticBlocks, BoardOf(rows).m_StaticBlocks) << height;
    }
}

TEST(ExchangeRules, BlocksComeOneAtATimeToTheTwoEmptiestColumns) {
    std::set<float> columns;
    for (int round = 0; round < 30; ++round) {
        ExChangeBoard board = BoardOf({"0123"});
        // Three calls in a row must leave just one falling block.
        for (int frame = 0; frame < 3; ++frame) board.i_CalcFallBlockCreate();
        EXPECT_EQ(board.m_FreeFallBlock.size(), 1u);
        columns.insert(board.m_StanbyBlock.value().position.x);

        board.i_CreateFallBlock();
        EXPECT_EQ(board.m_FreeFallBlock.back().position.y, 460);
        columns.insert(board.m_FreeFallBlock.back().position.x);
    }
    EXPECT_THAT(columns, testing::ElementsAre(64, 128));
}

using ExchangeGame = ActionGame;

/// A settled block that completes a line when it becomes that kind.
std::optional<int> WinningCell(const ExChangeBoard& board, int kind) {
    for (int cell = 0; cell < ExChangeBoard::kCells; ++cell) {
        // Exchange changes its board, so each try works on a fresh copy.
        if (board.m_StaticBlocks.at(cell) && !ExChangeBoard(board).Exchange(cell, kind).empty()) return cell;
    }
    return std::nullopt;
}

TEST_F(ExchangeGame, IsWonByLastingAndLostByOverflowing) {
    const int score = PlayThrough<ExChanger>(eExChange, [&](ExChanger& game) {
        const ExChangeTray& tray = *driver.Find<ExChangeTray>();
        driver.Tap(ExChangeBoard::i_GetIndexPosition(0));
        driver.Tap(Vec2(100, 100));
        EXPECT_FALSE(tray.GetItemID());

        driver.Wait(900);
        for (int move = 0; isInPlay(); ++move) {
            const auto cell = WinningCell(game.Board(), tray.GetItemID().value_or(0));
            // Without a winning cell the taps walk along the bottom row, cells 0 to 6 in turn.
            driver.Tap(ExChangeBoard::i_GetIndexPosition(cell.value_or(move % 7)));
            if (move == 3) driver.TourShot("ExChanger-play");
            Rest(90);
        }
        EXPECT_EQ(Ending(), eFinish);
        EXPECT_TRUE(game.CheckSucccess());
    });
    EXPECT_GE(score, 200);

    // Nobody taps in this second play, so the pile overflows before the time is up.
    Start(eExChange);
    EXPECT_EQ(Ending(), eGameOver);
    EXPECT_EQ(AwaitResult(), 0);
    EXPECT_GT(Game().TimeLeft(), 0);
    EXPECT_FALSE(Game().CheckSucccess());
}

}  // namespace
}  // namespace fluffin
