/*
 * Tests the rules of five puzzle boards directly, without a running game, so that a failure points
 * at the rules and not at input or animation. Expected results stand in tables beside small
 * boards, some of them drawn as text rows that helpers turn into cells. Where a board deals,
 * scrambles or falls at random, the tests check what must hold for any outcome: how many copies
 * there are, which cells are filled and which steps are legal.
 */
#include <gtest/gtest.h>

#include <map>

#include "minigames/connect/ShisenBoard.h"
#include "minigames/match/MatchBoard.h"
#include "minigames/memory/MemoryBoard.h"
#include "minigames/oddoneout/OddQuestion.h"
#include "minigames/slide/SlideBoard.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace fluffin {
namespace {

using Rows = std::vector<std::string_view>;

TEST(MemoryBoard, DealsDistinctPairsOnGrowingGrids) {
    // The first position gives the grid away: cards lie 120 apart around the origin, so {-60, 120}
    // means two columns and three rows. From number 5 on the size stays at 16 cards.
    const struct {
        int number;
        int cards;
        Vec2 first;
    } cases[] = {{0, 4, {-60, 60}},    {1, 6, {-60, 120}},   {2, 6, {-120, 60}},  {3, 12, {-120, 180}},
                 {4, 12, {-180, 120}}, {5, 16, {-180, 180}}, {9, 16, {-180, 180}}};
    for (const auto& [number, cards, first] : cases) {
        SCOPED_TRACE(number);
        const MemoryBoard board(number);
        ASSERT_EQ(board.CardCount(), cards);
        EXPECT_EQ(board.Position(0), first);
        // The last card mirrors the first through the origin, which holds only if the grid is
        // centred.
        EXPECT_EQ(board.Position(cards - 1), -first);

        std::map<int, int> copies;
        for (int card = 0; card < cards; ++card) ++copies[board.Face(card)];
        for (const auto& [face, count] : copies) EXPECT_EQ(count, 2) << "face " << face;
    }
}

TEST(OddQuestion, ShowsOnePictureWithExactlyOneVariant) {
    for (const auto& [pattern, cells] : std::map<int, int>{{0, 4}, {1, 6}, {2, 9}, {3, 25}, {40, 25}}) {
        const OddQuestion question(pattern);
        ASSERT_EQ(question.CellCount(), cells);
        int variants = 0;
        for (int cell = 0; cell < cells; ++cell) {
            // Frames come in twos: picture k has the plain frame 2k and the variant 2k + 1.
            // Halving therefore gives the same picture for all cells, and the remainder marks the
            // odd one.
            EXPECT_EQ(question.Frame(cell) / 2, question.Frame(0) / 2);
            EXPECT_EQ(question.Frame(cell) % 2 == 1, question.isDiff(cell));
            variants += question.isDiff(cell);
        }
        EXPECT_EQ(variants, 1);
    }
}

TEST(SlideBoard, OnlyNeighboursOfTheGapCanMove) {
    SlideBoard board;
    board.Reset(3, 3);
    // The gap starts at cell 3, the left end of the middle row. Piece 0 above it may go down, 4 on
    // its right may go left and 6 below it may go up. Piece 3 is the gap itself and has no
    // direction.
    const std::map<int, Vec2> movable = {{0, {0, -1}}, {4, {-1, 0}}, {6, {0, 1}}};
    for (int piece = 0; piece < 9; ++piece) {
        const std::optional<Vec2> expected = movable.contains(piece) ? std::optional(movable.at(piece)) : std::nullopt;
        EXPECT_EQ(board.Directions(piece), expected) << "piece " << piece;
    }
    // Piece 4 and the gap trade places, so the same piece can then only go back to the right, and
    // a second slide restores the start.
    board.Slide(4);
    EXPECT_FALSE(board.CheckAllDefaultPosition());
    EXPECT_EQ(board.Directions(4), Vec2(1, 0));
    board.Slide(4);
    EXPECT_TRUE(board.CheckAllDefaultPosition());
}

TEST(SlideBoard, ScramblesByLegalMovesThatNeverTurnBack) {
    SlideBoard board;
    board.Reset(4, 0);
    // No cell has the number -1, so the first step is free to go either way.
    int cameFrom = -1;
    for (int step = 0; step < 200; ++step) {
        const int before = board.SpacePiece();
        board.i_RandomShuffle();
        const int after = board.SpacePiece();
        // Columns and rows are compared apart because neighbouring numbers need not be
        // neighbouring cells: from 3 to 4 the gap would cross 3 columns and 1 row, a sum of 4.
        ASSERT_EQ(std::abs(after % 4 - before % 4) + std::abs(after / 4 - before / 4), 1);
        ASSERT_NE(after, cameFrom);
        cameFrom = before;
    }
}

/// The rows are drawn top down and rest on the bottom left of the playing area. Gives a path from F to S as "U1 R2".
std::string PathOn(const Rows& rows) {
    ShisenBoard board;
    std::map<char, int> cells;
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            // The drawing is shifted by one column and one row, which leaves an empty margin on
            // its left and below it for paths to run through.
            const int cell = column + 1 + (rows.size() - row) * ShisenBoard::kWidth;
            cells[rows[row][column]] = cell;
            if (rows[row][column] != '.') board.SetPicture(cell, 0);
        }
    }
    std::string text;
    for (const auto& [direction, length] : board.i_VanishCheck(cells['F'], cells['S'])) {
        text += text.empty() ? "" : " ";
        // A direction of -1, 0 or 1 plus one picks the letter. The blank in the middle is never
        // reached, as x is tested for 0 first and a step has to move along one axis.
        text += direction.x != 0 ? "L R"[direction.x + 1] : "D U"[direction.y + 1];
        text += std::to_string(length);
    }
    return text;
}

TEST(ShisenBoard, FindsTheFirstPathOfAtMostTwoTurns) {
    // The first path need not have the fewest turns: in the fifth case R1 U2 is free as well, yet
    // U1 R1 U1 is expected. An empty text means that at least three turns would be needed, as in
    // the last case, where R2 D2 L1 would still have to go on D1.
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
    for (const auto& [picture, copies] : count(board)) EXPECT_EQ(copies, 6);

    // Two cells are emptied first, to show that a shuffle moves pictures among the remaining tiles
    // and fills no hole.
    board.SetPicture(9, ShisenBoard::kEmpty);
    board.SetPicture(30, ShisenBoard::kEmpty);
    const ShisenBoard before = board;
    board.i_ShuffleCard();
    EXPECT_EQ(count(board), count(before));
    int changed = 0;
    for (int cell = 0; cell < ShisenBoard::kCellCount; ++cell) {
        EXPECT_EQ(board.isTile(cell), before.isTile(cell));
        changed += board.Picture(cell) != before.Picture(cell);
    }
    // By chance about one tile in ten gets its old picture back, so a bound of 30 among some 60
    // tiles leaves ample room.
    EXPECT_GT(changed, 30);
}

/// A board without groups, on which each '#' of the rows, drawn top down from the bottom left, is picture 5.
MatchBoard MatchBoardWith(const Rows& rows) {
    MatchBoard board;
    for (int cell = 0; cell < MatchBoard::kItemCount; ++cell) {
        const size_t column = cell % MatchBoard::kWidth;
        const size_t row = cell / MatchBoard::kWidth;
        const std::string_view line = row < rows.size() ? rows[rows.size() - 1 - row] : "";
        // The filler adds 1 per column and 2 per row, modulo 5, so neighbours differ even across a
        // diagonal and no group arises by accident. Picture 5 lies outside the filler's range of 0
        // to 4.
        board.SetPicture(cell, column < line.size() && line[column] == '#' ? 5 : (column + 2 * row) % 5);
    }
    return board;
}

TEST(MatchBoard, VanishesVisibleGroupsOfThreeOrMore) {
    // Corners join a group but diagonals do not. The fourth and fifth cases have three in a line
    // that reach column 5 or rows 5 to 7, beyond the visible part, and stay. The last case lists
    // the bottom group first, as the cells are searched upwards.
    const std::pair<Rows, std::vector<size_t>> cases[] = {
        {{"##"}, {}},
        {{"#.", "##"}, {3}},
        {{"..#", ".#.", "#.."}, {}},
        {{"...###"}, {}},
        {{"#", "#", "#", "", "", "", "", ""}, {}},
        {{"####.", ".....", "###.."}, {3, 4}},
    };
    for (const auto& [rows, sizes] : cases) {
        MatchBoard board = MatchBoardWith(rows);
        std::vector<size_t> found;
        for (const MatchBoard::Group& group : board.VanishGroups()) found.push_back(group.size());
        EXPECT_EQ(found, sizes) << rows.front();
        EXPECT_EQ(board.isFalling(), !sizes.empty());
    }
}

TEST(MatchBoard, RowsRoundToTheNearestCellAndColumnsAreFlung) {
    // Cells are 92 apart, so a row turns over at 46, and 552 is six cells, a full round that ends
    // where it began. A column goes further than its nearest cell: 120 is 1.3 cells but moves it
    // by 2.
    const struct {
        bool isRow;
        float drag;
        int cells;
    } cases[] = {{true, 45, 0},  {true, 46, 1},  {true, -47, -1}, {true, 190, 2},   {true, 552, 0},
                 {false, 20, 0}, {false, 92, 1}, {false, 120, 2}, {false, -60, -1}, {false, -92, -2}};
    for (const auto& [isRow, drag, cells] : cases) {
        SCOPED_TRACE(drag);
        MatchBoard board = MatchBoardWith({"..#", "", ""});
        // Row 2 and column 2 cross at cell 14, where the marked picture lies, so one board serves
        // both kinds of line. A step along a column is a whole row of cell numbers: two cells up
        // lead from 14 to 26.
        const MatchBoard::Line line{isRow, 2};
        board.SetLineOffset(line, MatchBoard::ReleaseOffset(line, MatchBoard::SnappedOffset(line, drag), drag));
        board.i_SortPuzzle();
        EXPECT_EQ(board.Item(14 + cells * (isRow ? 1 : MatchBoard::kWidth)).picture, 5);
        for (int cell = 0; cell < MatchBoard::kItemCount; ++cell) {
            ASSERT_EQ(board.Item(cell).position, MatchBoard::CellPosition(cell));
        }
    }
}

TEST(MatchBoard, EveryFallFillsEveryCellOnce) {
    for (int seed = 0; seed < 300; ++seed) {
        // A fixed seed per round lets a failure be repeated from the seed in its message.
        Random::Seed(seed);
        MatchBoard board;
        // Two pictures make large groups, and so tall columns of new items.
        for (int cell = 0; cell < MatchBoard::kItemCount; ++cell) board.SetPicture(cell, Random::Range(0, 2));
        board.VanishGroups();
        while (board.isFalling()) board.Fall();
        board.i_SortPuzzle();
        for (int cell = 0; cell < MatchBoard::kItemCount; ++cell) {
            // If two items had landed in one cell, another cell would have none, and some position
            // would differ here.
            ASSERT_EQ(board.Item(cell).position, MatchBoard::CellPosition(cell)) << "seed " << seed;
        }
    }
}

}  // namespace
}  // namespace fluffin
