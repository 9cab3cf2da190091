/*
 * Plays five puzzle games through by touch, each with a small solver that reads the game's board
 * and works out the next taps or drags. PlayThrough supplies the frame of start, pause, result and
 * retry and returns the score, which each test compares with its own reckoning. Two of the games
 * score by the time left when they are solved, the others by what is found during play.
 */
#include "minigames/MiniGameFixture.h"
#include "minigames/connect/Shisen.h"
#include "minigames/frame/HighScoreDate.h"
#include "minigames/match/MatchingPuzzle.h"
#include "minigames/memory/NervousBreakDown.h"
#include "minigames/oddoneout/SpotTheDiff.h"
#include "minigames/slide/SlidePuzzle.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;

class PuzzleGames : public MiniGameFixture {
protected:
    // Hides the fixture's method of the same name, so the calls in these tests come here.
    void TapAndWait(Vec2 position) {
        driver.Tap(position);
        AwaitStep(0);
    }
};

TEST_F(PuzzleGames, MemoryScoresPairsAndTurnsMismatchesBack) {
    const int score = PlayThrough<NervousBreakDown>(eNervousBreak, [&](NervousBreakDown& game) {
        for (int number = 0; number < 6; ++number) {
            const MemoryBoard board = game.Board();
            std::multimap<int, Vec2> cardsByFace;
            for (int card = 0; card < board.CardCount(); ++card) {
                cardsByFace.emplace(board.Face(card), board.Position(card));
            }

            // The same card twice is no pair, and neither are two faces.
            const int before = game.ShownScore();
            // Turns one card, taps it again, then turns a card from the other end of the sorted
            // map, which has another face.
            TapAndWait(cardsByFace.begin()->second);
            TapAndWait(cardsByFace.begin()->second);
            TapAndWait(cardsByFace.rbegin()->second);
            driver.Wait(15);
            EXPECT_EQ(game.ShownScore(), before);

            for (const auto& [face, position] : cardsByFace) {
                TapAndWait(position);
                if (game.ShownScore() == 240) driver.TourShot("NervousBreakDown-play");
            }
        }
    });
    EXPECT_EQ(score, 10 * (2 + 3 + 3 + 6 + 6 + 8));
}

TEST_F(PuzzleGames, OddOneOutGrowsWithRightTapsAndTakesTimeForWrongOnes) {
    const int score = PlayThrough<SpotTheDiff>(eSpotTheDiff, [&](SpotTheDiff& game) {
        const OddQuestion& question = game.Question();
        const float time = game.TimeLeft();
        // Cell 0 is the wrong choice unless it holds the variant; then cell 1 is.
        TapAndWait(question.Position(question.isDiff(0) ? 1 : 0));
        EXPECT_LT(game.TimeLeft(), time - 80);

        // The first size is still 4, because the wrong tap does not bring a new question. Six
        // right taps at 10 points make the 60 below.
        for (const int cells : {4, 4, 6, 9, 25, 25}) {
            ASSERT_EQ(question.CellCount(), cells);
            int odd = 0;
            while (!question.isDiff(odd)) ++odd;
            TapAndWait(question.Position(odd));
        }
        driver.TourShot("SpotTheDiff-play");
    });
    EXPECT_EQ(score, 60);
}

std::optional<std::pair<int, int>> JoinablePair(const ShisenBoard& board) {
    for (int first = 0; first < ShisenBoard::kCellCount; ++first) {
        // Taking second below first tries each two cells once and never a cell with itself. Cells
        // without a tile are skipped by the loop condition.
        for (int second = 0; second < first && board.isTile(first); ++second) {
            if (board.Picture(first) != board.Picture(second)) continue;
            // A result that is not empty means that the two tiles can be joined.
            if (!board.i_VanishCheck(first, second).empty()) return std::pair(first, second);
        }
    }
    return std::nullopt;
}

TEST_F(PuzzleGames, ConnectionGameIsClearedAndScoresTheTimeLeft) {
    int secondsLeft = 0;
    const int score = PlayThrough<Shisen>(eShisen, [&](Shisen& game) {
        const float time = game.TimeLeft();
        driver.TapObject("Shuffle");
        // A shuffle costs 300 ticks, which is 5 seconds at 60 ticks each; the tolerance covers the
        // frames that pass during the tap.
        EXPECT_NEAR(game.TimeLeft(), time - 300, 6);

        // Ends when the last pair is gone or the time is up; the check after the loop tells the
        // two apart.
        for (int move = 0; isInPlay(); ++move) {
            const auto pair = JoinablePair(game.Board());
            if (!pair) {
                driver.TapObject("Shuffle");
                continue;
            }
            driver.Tap(Shisen::CellPosition(pair->first));
            driver.Tap(Shisen::CellPosition(pair->second));
            if (move == 8) driver.TourShot("Shisen-play");
            AwaitStep(0);
        }
        EXPECT_TRUE(game.Board().isCleared());
        // Part seconds are dropped: 3599 ticks left count as 59 seconds and give 590 points.
        secondsLeft = static_cast<int>(game.TimeLeft() / 60);
    });
    EXPECT_GT(secondsLeft, 0);
    EXPECT_EQ(score, 10 * secondsLeft);
}

/// Lists the pieces to move, last first, if the board can be solved in that many moves.
bool Solve(SlideBoard board, int movesLeft, int lastPiece, std::vector<int>& pieces) {
    // A search in depth that tries moves on its own copy of the board. An already solved board
    // gives true and leaves the list as it is.
    if (board.CheckAllDefaultPosition()) return true;
    for (int piece = 0; piece < board.PieceCount() && movesLeft > 0; ++piece) {
        // Moving the same piece twice running would only undo the step, so it is left out. A piece
        // without directions cannot move.
        if (piece == lastPiece || !board.Directions(piece)) continue;
        board.Slide(piece);
        if (Solve(board, movesLeft - 1, piece, pieces)) {
            // Added while the calls return, so the final move goes in first and the first move
            // ends up at the back.
            pieces.push_back(piece);
            return true;
        }
        // Sliding the piece again puts it back, which restores the board for the next try.
        board.Slide(piece);
    }
    return false;
}

TEST_F(PuzzleGames, SlidingPuzzleIsSolvedByDragsOfHalfAPieceOrMore) {
    bool isSmall = false;
    int secondsLeft = 0;
    const int score = PlayThrough<SlidePuzzle>(eSlidePuzzle, [&](SlidePuzzle& game) {
        const SlideBoard& board = game.Board();
        // Looks up the piece and the gap at each call, because both change with each move. The
        // wait lets the slide end before the next lookup.
        const auto drag = [&](int piece, float share) {
            const Vec2 from = game.CellPosition(board.NowIndex(piece));
            driver.Drag(4, {from, Lerp(from, game.CellPosition(board.SpacePiece()), share)});
            driver.Wait(12);
        };
        isSmall = board.PieceCount() == 9;
        std::vector<int> pieces;
        // The search gets a copy, so the board on screen stays as it is. -1 matches no piece and
        // leaves the first move free.
        ASSERT_TRUE(Solve(board, 12, -1, pieces));
        driver.TourShot("SlidePuzzle-play");

        const int gap = board.SpacePiece();
        // Just under half the way: the piece must fall back and the gap stay where it was.
        drag(pieces.back(), 0.45f);
        EXPECT_EQ(board.SpacePiece(), gap);

        for (; !pieces.empty(); pieces.pop_back()) drag(pieces.back(), 0.55f);
        secondsLeft = static_cast<int>(game.TimeLeft() / 60);
    });
    EXPECT_GT(secondsLeft, 0);
    EXPECT_EQ(score, 10 * secondsLeft);
    const HighScoreDate record;
    // A board of 9 pieces counts for the special best and the larger one for the game's ordinary
    // best. Each score must appear in its own place and not in the other.
    EXPECT_EQ(record.GetSpecialScore() == score, isSmall);
    EXPECT_EQ(record.GetHighScore(eSlidePuzzle) == score, !isSmall);
}

/// The points of the groups that moving a line by one cell would form at once.
int PointsOfMove(MatchBoard board, MatchBoard::Line line) {
    // Moves the line on the copy by exactly one cell, as the drag in the test does, and sorts
    // before groups are looked for.
    board.SetLineOffset(line, MatchBoard::ReleaseOffset(line, 92, 92));
    board.i_SortPuzzle();
    int points = 0;
    for (const MatchBoard::Group& group : board.VanishGroups()) points += 10 * std::ssize(group);
    return points;
}

TEST_F(PuzzleGames, MatchGameScoresDraggedRowsAndColumns) {
    int shown = 0;
    const int score = PlayThrough<MatchingPuzzle>(eMatchPuzzle, [&](MatchingPuzzle& game) {
        for (int move = 0; move < 14; ++move) {
            const MatchBoard::Line line{move % 2 == 0, move % 5};
            const int expected = game.ShownScore() + PointsOfMove(game.Board(), line);
            // The drag starts at the first cell of the line: cell index * kWidth for a row, cell
            // index for a column.
            const Vec2 from = MatchBoard::CellPosition(line.isRow ? line.index * MatchBoard::kWidth : line.index);
            driver.Drag(6, {from, from + (line.isRow ? Vec2(92, 0) : Vec2(0, 92))});
            driver.Wait(10);
            // Checked before the wait for step 0, because later rounds of the cascade add points
            // that the prediction leaves out.
            EXPECT_EQ(game.ShownScore(), expected);
            if (game.Board().isFalling()) driver.TourShot("MatchingPuzzle-play");

            AwaitStep(0);
            EXPECT_TRUE(MatchBoard(game.Board()).VanishGroups().empty()) << "the cascade runs to its end";
        }
        shown = game.ShownScore();
    });
    EXPECT_GT(score, 0);
    EXPECT_EQ(score, shown);
}

}  // namespace
}  // namespace fluffin
