/*
 * Checks the match board by itself and then inside a played game. The board tests draw small
 * pictures or fill the board from a seed, call the board's methods directly and compare groups,
 * positions and the falling state. The game test predicts the points of a drag on a copy of the
 * board, makes the same drag by touch and compares the shown score before the cascade can add
 * more.
 */
#include "minigames/MiniGameFixture.h"
#include "minigames/match/MatchingPuzzle.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;
using Rows = std::vector<std::string_view>;
using MatchGame = MiniGameFixture;

/// A board without groups, on which each '#' of the rows, drawn top down from the bottom left, is picture 5.
MatchBoard MatchBoardWith(const Rows& rows) {
    MatchBoard board;
    for (int cell = 0; cell < MatchBoard::kItemCount; ++cell) {
        const size_t column = cell % MatchBoard::kWidth;
        const size_t row = cell / MatchBoard::kWidth;
        // Row 0 is the bottom one, so the last string is read first: {"..#", "", ""} marks column
        // 2 of row 2. The check on the size comes first because the unsigned subtraction would
        // wrap for rows above the drawing.
        const std::string_view line = row < rows.size() ? rows[rows.size() - 1 - row] : "";
        // The filler differs by 1 from the cell beside it and by 2 from the one above, modulo 5,
        // so unmarked neighbours cannot form a group.
        board.SetPicture(cell, column < line.size() && line[column] == '#' ? 5 : (column + 2 * row) % 5);
    }
    return board;
}

TEST(MatchBoard, VanishesVisibleGroupsOfThreeOrMore) {
    // A bent three counts, a diagonal does not. Three in columns 3 to 5, or stacked in rows 5 to
    // 7, reach beyond the visible part and must stay. In the last case the lower group of 3 is
    // expected before the upper group of 4.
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
    // Cells are 92 apart: 45 falls back, 46 is half and moves on, and 552 is six cells, a full
    // turn of the row. A column dragged by 120 ends two cells on, although one is nearer.
    const struct {
        bool isRow;
        float drag;
        int cells;
    } cases[] = {{true, 45, 0},  {true, 46, 1},  {true, -47, -1}, {true, 190, 2},   {true, 552, 0},
                 {false, 20, 0}, {false, 92, 1}, {false, 120, 2}, {false, -60, -1}, {false, -92, -2}};
    for (const auto& [isRow, drag, cells] : cases) {
        SCOPED_TRACE(drag);
        MatchBoard board = MatchBoardWith({"..#", "", ""});
        const MatchBoard::Line line{isRow, 2};
        board.SetLineOffset(line, MatchBoard::ReleaseOffset(line, MatchBoard::SnappedOffset(line, drag), drag));
        board.i_SortPuzzle();
        // Cell 14 is where row 2 and column 2 cross, so one marked picture serves both kinds of
        // line. A column moved by 2 cells downwards is looked up at 14 - 12 = 2.
        EXPECT_EQ(board.Item(14 + cells * (isRow ? 1 : MatchBoard::kWidth)).picture, 5);
        for (int cell = 0; cell < MatchBoard::kItemCount; ++cell) {
            ASSERT_EQ(board.Item(cell).position, MatchBoard::CellPosition(cell));
        }
    }
}

TEST(MatchBoard, EveryFallFillsEveryCellOnce) {
    for (int seed = 0; seed < 300; ++seed) {
        Random::Seed(seed);
        MatchBoard board;
        // Two pictures make large groups, and so tall columns of new items.
        for (int cell = 0; cell < MatchBoard::kItemCount; ++cell) board.SetPicture(cell, Random::Range(0, 2));
        board.VanishGroups();
        while (board.isFalling()) board.Fall();
        board.i_SortPuzzle();
        for (int cell = 0; cell < MatchBoard::kItemCount; ++cell) {
            ASSERT_EQ(board.Item(cell).position, MatchBoard::CellPosition(cell)) << "seed " << seed;
        }
    }
}

/// The points of the groups that moving a line by one cell would form at once.
int PointsOfMove(MatchBoard board, MatchBoard::Line line) {
    // The board came by value, so neither this move nor the vanishing below touches the running
    // game.
    board.SetLineOffset(line, MatchBoard::ReleaseOffset(line, 92, 92));
    board.i_SortPuzzle();
    int points = 0;
    for (const MatchBoard::Group& group : board.VanishGroups()) points += 10 * std::ssize(group);
    return points;
}

TEST_F(MatchGame, ScoresDraggedRowsAndColumns) {
    int shown = 0;
    const int score = PlayThrough<MatchingPuzzle>(eMatchPuzzle, [&](MatchingPuzzle& game) {
        for (int move = 0; move < 14; ++move) {
            // 2 and 5 share no factor, so ten moves in a row take each of five rows and five
            // columns once; move 7, for example, is column 2.
            const MatchBoard::Line line{move % 2 == 0, move % 5};
            // Must be worked out before the drag, which changes both the score and the board.
            const int expected = game.ShownScore() + PointsOfMove(game.Board(), line);
            const Vec2 from = MatchBoard::CellPosition(line.isRow ? line.index * MatchBoard::kWidth : line.index);
            driver.Drag(6, {from, from + (line.isRow ? Vec2(92, 0) : Vec2(0, 92))});
            driver.Wait(10);
            EXPECT_EQ(game.ShownScore(), expected);
            if (game.Board().isFalling()) driver.TourShot("MatchingPuzzle-play");

            AwaitStep(0);
            // VanishGroups changes the board it is called on, hence the copy.
            EXPECT_TRUE(MatchBoard(game.Board()).VanishGroups().empty()) << "the cascade runs to its end";
        }
        // No touches follow the last move, so the final score has to equal this one.
        shown = game.ShownScore();
    });
    EXPECT_GT(score, 0);
    EXPECT_EQ(score, shown);
}

}  // namespace
}  // namespace fluffin
