/*
 * Checks a sliding puzzle first as bare board rules and then as a played game. The board tests
 * choose where the gap lies, so the expected moves can be written out by hand. The played test
 * searches a copy of the live board for a short solution and carries it out with drags, reading
 * the game's own board to see whether a drag counted. Score and record are compared once play has
 * ended.
 */
#include <map>

#include "minigames/MiniGameFixture.h"
#include "minigames/frame/HighScoreDate.h"
#include "minigames/slide/SlidePuzzle.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;
using SlidingGame = MiniGameFixture;

TEST(SlideBoard, OnlyNeighboursOfTheGapCanMove) {
    SlideBoard board;
    board.Reset(3, 3);
    // The gap takes cell 3, at the left of the middle row, so 0 comes down, 4 goes left and 6 goes
    // up. Piece 3 is the gap itself and gets no direction.
    const std::map<int, Vec2> movable = {{0, {0, -1}}, {4, {-1, 0}}, {6, {0, 1}}};
    for (int piece = 0; piece < 9; ++piece) {
        const std::optional<Vec2> expected = movable.contains(piece) ? std::optional(movable.at(piece)) : std::nullopt;
        EXPECT_EQ(board.Directions(piece), expected) << "piece " << piece;
    }
    board.Slide(4);
    EXPECT_FALSE(board.CheckAllDefaultPosition());
    EXPECT_EQ(board.Directions(4), Vec2(1, 0));
    board.Slide(4);
    EXPECT_TRUE(board.CheckAllDefaultPosition());
}

TEST(SlideBoard, ScramblesByLegalMovesThatNeverTurnBack) {
    SlideBoard board;
    board.Reset(4, 0);
    int cameFrom = -1;
    for (int step = 0; step < 200; ++step) {
        const int before = board.SpacePiece();
        board.i_RandomShuffle();
        const int after = board.SpacePiece();
        ASSERT_EQ(std::abs(after % 4 - before % 4) + std::abs(after / 4 - before / 4), 1);
        // Going back to the cell left one step earlier would undo the last shuffle. The starting
        // -1 matches no cell.
        ASSERT_NE(after, cameFrom);
        cameFrom = before;
    }
}

/// Lists the pieces to move, last first, if the board can be solved in that many moves.
bool Solve(SlideBoard board, int movesLeft, int lastPiece, std::vector<int>& pieces) {
    if (board.CheckAllDefaultPosition()) return true;
    for (int piece = 0; piece < board.PieceCount() && movesLeft > 0; ++piece) {
        // Moving the same piece twice running takes the first move back, so that branch is cut.
        if (piece == lastPiece || !board.Directions(piece)) continue;
        board.Slide(piece);
        if (Solve(board, movesLeft - 1, piece, pieces)) {
            pieces.push_back(piece);
            return true;
        }
        // A second slide of the same piece restores the board before the next candidate is tried.
        board.Slide(piece);
    }
    return false;
}

TEST_F(SlidingGame, IsSolvedByDragsOfHalfAPieceOrMore) {
    bool isSmall = false;
    int secondsLeft = 0;
    const int score = PlayThrough<SlidePuzzle>(eSlidePuzzle, [&](SlidePuzzle& game) {
        const SlideBoard& board = game.Board();
        const auto drag = [&](int piece, float share) {
            const Vec2 from = game.CellPosition(board.NowIndex(piece));
            driver.Drag(4, {from, Lerp(from, game.CellPosition(board.SpacePiece()), share)});
            driver.Wait(12);
        };
        isSmall = board.PieceCount() == 9;
        std::vector<int> pieces;
        ASSERT_TRUE(Solve(board, 12, -1, pieces));
        driver.TourShot("SlidePuzzle-play");

        const int gap = board.SpacePiece();
        // A drag of 0.45 of the way falls short of half a piece, so the gap must stay where it
        // was.
        drag(pieces.back(), 0.45f);
        EXPECT_EQ(board.SpacePiece(), gap);

        for (; !pieces.empty(); pieces.pop_back()) drag(pieces.back(), 0.55f);
        secondsLeft = static_cast<int>(game.TimeLeft() / 60);
    });
    EXPECT_GT(secondsLeft, 0);
    EXPECT_EQ(score, 10 * secondsLeft);
    const HighScoreDate record;
    // The score belongs in one record or the other: the special score for nine pieces, the high
    // score for a larger board.
    EXPECT_EQ(record.GetSpecialScore() == score, isSmall);
    EXPECT_EQ(record.GetHighScore(eSlidePuzzle) == score, !isSmall);
}

}  // namespace
}  // namespace fluffin
