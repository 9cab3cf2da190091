/*
 * Tests the tile joining puzzle from its path search up to a whole game. The board tests draw
 * small layouts as text and compare the path found, or count the pictures before and after a
 * shuffle. The game test looks for a pair that the same path search accepts, taps both tiles and
 * shuffles when there is none, until the board is cleared and the time left can be checked against
 * the score.
 */
#include <map>

#include "minigames/MiniGameFixture.h"
#include "minigames/connect/Shisen.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;
using Rows = std::vector<std::string_view>;
using ConnectionGame = MiniGameFixture;

/// The rows are drawn top down and rest on the bottom left of the playing area. Gives a path from F to S as "U1 R2".
std::string PathOn(const Rows& rows) {
    ShisenBoard board;
    std::map<char, int> cells;
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            // Text row 0 is the top one, so it gets the highest board row. In a drawing of two
            // rows, its first character lands on column 1 of row 2, and the margin at column 0 and
            // row 0 stays free.
            const int cell = column + 1 + (rows.size() - row) * ShisenBoard::kWidth;
            cells[rows[row][column]] = cell;
            // All tiles share picture 0, so F and S always match, and the path alone decides the
            // result.
            if (rows[row][column] != '.') board.SetPicture(cell, 0);
        }
    }
    std::string text;
    for (const auto& [direction, length] : board.i_VanishCheck(cells['F'], cells['S'])) {
        text += text.empty() ? "" : " ";
        // The board's y axis points up, so a y of 1 reads U and -1 reads D.
        text += direction.x != 0 ? "L R"[direction.x + 1] : "D U"[direction.y + 1];
        text += std::to_string(length);
    }
    return text;
}

TEST(ShisenBoard, FindsTheFirstPathOfAtMostTwoTurns) {
    // In the second case the ways above and below are both open and the upper one wins. The third
    // blocks it with a row of tiles, so the path runs through the margin below.
    const std::pair<Rows, std::string_view> cases[] = {
        {{"FS"}, "R1"},
        {{"F#S"}, "U1 R2 D1"},
        {{"###", "F#S"}, "D1 R2 U1"},
        {{".S", "F."}, "R1 U1"},
        {{".S", "..", "F."}, "U1 R1 U1"},
        {{"F.#", "#.#", "#.S"}, "R1 D2 R1"},
        {{"F#", "##", "S#"}, "L1 D2 R1"},
        {{"F#", "#S"}, ""},
        {{"####", "F..#", "##.#", "#S.#", "####"}, "R2 D2 L1"},
        {{"####", "F..#", "##.#", "#..#", "#S##", "####"}, ""},
    };
    for (const auto& [rows, path] : cases) EXPECT_EQ(PathOn(rows), path) << rows.front();
}

TEST(ShisenBoard, DealsSixOfTenPicturesAndKeepsThemThroughAShuffle) {
    const auto count = [](const ShisenBoard& board) {
        std::map<int, int> copies;
        for (int cell = 0; cell < ShisenBoard::kCellCount; ++cell) {
            if (board.isTile(cell)) ++copies[board.Picture(cell)];
        }
        return copies;
    };
    ShisenBoard board;
    board.i_CardShuffle();
    EXPECT_EQ(count(board).size(), 10u);
    // Ten pictures with six copies each make 60 tiles, and an even number of each is needed to
    // clear the board in pairs.
    for (const auto& [picture, copies] : count(board)) EXPECT_EQ(copies, 6);

    board.SetPicture(9, ShisenBoard::kEmpty);
    board.SetPicture(30, ShisenBoard::kEmpty);
    const ShisenBoard before = board;
    board.i_ShuffleCard();
    EXPECT_EQ(count(board), count(before));
    int changed = 0;
    for (int cell = 0; cell < ShisenBoard::kCellCount; ++cell) {
        // Holes must stay where they are, as the shuffle only trades pictures between tiles.
        EXPECT_EQ(board.isTile(cell), before.isTile(cell));
        changed += board.Picture(cell) != before.Picture(cell);
    }
    EXPECT_GT(changed, 30);
}

// Finds two tiles that can be joined now, or nothing if the board needs a shuffle. The second cell
// stays below the first, so a tile is never paired with itself and no pair is tried twice.
std::optional<std::pair<int, int>> JoinablePair(const ShisenBoard& board) {
    for (int first = 0; first < ShisenBoard::kCellCount; ++first) {
        for (int second = 0; second < first && board.isTile(first); ++second) {
            if (board.Picture(first) != board.Picture(second)) continue;
            if (!board.i_VanishCheck(first, second).empty()) return std::pair(first, second);
        }
    }
    return std::nullopt;
}

TEST_F(ConnectionGame, IsClearedAndScoresTheTimeLeft) {
    int secondsLeft = 0;
    const int score = PlayThrough<Shisen>(eShisen, [&](Shisen& game) {
        const float time = game.TimeLeft();
        driver.TapObject("Shuffle");
        // A shuffle costs 300 ticks, five seconds at 60 a second. The margin covers the ticks that
        // pass during the tap.
        EXPECT_NEAR(game.TimeLeft(), time - 300, 6);

        for (int move = 0; isInPlay(); ++move) {
            const auto pair = JoinablePair(game.Board());
            if (!pair) {
                driver.TapObject("Shuffle");
                continue;
            }
            driver.Tap(Shisen::CellPosition(pair->first));
            driver.Tap(Shisen::CellPosition(pair->second));
            if (move == 8) driver.TourShot("Shisen-play");
            // The next search must wait until the game takes input again, or it could read a board
            // that still holds the joined pair.
            AwaitStep(0);
        }
        EXPECT_TRUE(game.Board().isCleared());
        secondsLeft = static_cast<int>(game.TimeLeft() / 60);
    });
    // Without time left the comparison below would hold for a score of 0 and prove little.
    EXPECT_GT(secondsLeft, 0);
    EXPECT_EQ(score, 10 * secondsLeft);
}

}  // namespace
}  // namespace fluffin
