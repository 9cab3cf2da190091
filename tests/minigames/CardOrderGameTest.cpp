/*
 * Tests a card puzzle in which cards move into gaps until each line runs from 1 to 10. The board
 * tests build exact layouts by swapping cards and compare the legal moves, hints and ordered runs.
 * The game tests then let a small solver choose moves from the live board and carry them out by
 * taps or by dragging, with a shuffle whenever the solver finds none.
 */
#include <set>

#include "minigames/MiniGameFixture.h"
#include "minigames/cardorder/TrumpNumbers.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;
using Card = GapBoard::Card;
using CardOrderGame = MiniGameFixture;

// Swapping sends the former occupant to the card's old slot, so the board keeps every card exactly
// once.
void Put(GapBoard& board, Card card, int slot) {
    board.Swaps(board.SlotOf(card), slot);
}

TEST(GapBoard, AGapTakesTheNextOfTheSuitAboveItOrAnyTen) {
    // Gaps lie at a top (0), below the 4 of suit 1 (16), below that gap (17) and below the 10 of suit 2 (30).
    GapBoard board;
    for (const auto& [card, slot] : {std::pair{Card{1, 0}, 16}, {{2, 0}, 17}, {{3, 0}, 30}, {{2, 10}, 29}}) {
        Put(board, card, slot);
    }
    // The 6 of suit 1 has no move, since its place at 17 lies below another gap and not below the
    // 5. A 10 may enter all four gaps, but is not hinted while none of them lies below its 9.
    const struct {
        Card card;
        std::set<int> gaps;
        bool isHinted;
    } cases[] = {{{3, 1}, {0}, true}, {{1, 5}, {16}, true}, {{2, 5}, {}, false},
                 {{1, 6}, {}, false}, {{1, 1}, {0}, true},  {{0, 10}, {0, 16, 17, 30}, false}};
    for (const auto& [card, expected, isHinted] : cases) {
        std::set<int> gaps;
        for (int slot = 0; slot < GapBoard::kSlots; ++slot) {
            if (board.CanMove(board.SlotOf(card), slot)) gaps.insert(slot);
        }
        EXPECT_EQ(gaps, expected) << card.Index();
        EXPECT_EQ(board.isHinted(board.SlotOf(card)), isHinted) << card.Index();
    }
}

TEST(GapBoard, RunsCountFromTheTopInAnyOrderOfSuitsAndSurviveAShuffle) {
    GapBoard board;
    EXPECT_EQ(board.OrderedCount(), 0);
    // Each line of 11 slots gets 1 to 10 and then its gap, with the suits from 3 down to 0. Slot 0
    // receives the 1 of suit 3, and slot 10 its card 0.
    for (int slot = 0; slot < GapBoard::kSlots; ++slot) Put(board, {3 - slot / 11, (slot + 1) % 11}, slot);
    EXPECT_TRUE(board.i_UniformTrumpNumbers());

    // This trades the 4s of the first two lines, so both runs break off after 3 cards.
    board.Swaps(3, 14);
    EXPECT_EQ(board.OrderedCount(), 3 + 3 + 10 + 10);
    const GapBoard before = board;
    board.i_AdvancedShuffle();
    int moved = 0;
    for (int slot = 0; slot < GapBoard::kSlots; ++slot) {
        if (board.At(slot) == before.At(slot)) continue;
        ++moved;
        // Cards in a run must stay. Only slots behind the runs may change: 8 in each broken line
        // and the gap slot in each full one, 18 in all.
        EXPECT_GE(slot % 11, slot < 22 ? 3 : 10);
    }
    EXPECT_GT(moved, 8);
}

/// A hinted move that takes no 1 from the top of a line, as slots.
std::optional<std::pair<int, int>> UsefulMove(const GapBoard& board) {
    for (int from = 0; from < GapBoard::kSlots; ++from) {
        const int number = board.At(from).number;
        // A 1 that already heads a line could wander from one free top to another for ever, and
        // the solver would never get to a shuffle.
        if (!board.isHinted(from) || (number == 1 && from % GapBoard::kRows == 0)) continue;
        for (int to = 0; to < GapBoard::kSlots; ++to) {
            // A 10 is legal in any gap, so it is wanted only below its own 9.
            const bool isWanted = number < 10 || (to > 0 && board.At(to - 1).Next() == board.At(from));
            if (isWanted && board.CanMove(from, to)) return std::pair(from, to);
        }
    }
    return std::nullopt;
}

TEST_F(CardOrderGame, IsSolvedByTapsAndShufflesThatCostTime) {
    int seconds = 0;
    const int score = PlayThrough<TrumpNumbers>(eNext, [&](TrumpNumbers& game) {
        for (int turn = 0; isInPlay(); ++turn) {
            if (const auto move = UsefulMove(game.Board())) {
                driver.Tap(GapBoard::Position(move->first));
                if (turn == 30) driver.TourShot("TrumpNumbers-play");
                driver.Tap(GapBoard::Position(move->second));
            } else {
                const float time = game.TimeLeft();
                driver.TapObject("Shuffle");
                EXPECT_NEAR(time - game.TimeLeft(), 300, 10);
            }
        }
        // Whole seconds are taken at 60 ticks each, while the game still exists.
        seconds = static_cast<int>(game.TimeLeft() / 60);
    });
    EXPECT_EQ(score, 400 + 10 * seconds);
}

TEST_F(CardOrderGame, CanBePlayedByDragging) {
    SwitchOn("Main/Component/TrumpNumbers.yaml", "isPlayMode");
    Start(eNext);
    AwaitStep(0);
    const GapBoard& board = Game<TrumpNumbers>().Board();
    const auto [from, to] = UsefulMove(board).value();
    // The board is a reference to the live one, so the card is copied before the drags change it.
    const GapBoard::Card card = board.At(from);

    // A drop away from the gaps must bring the card back to its slot.
    driver.Drag(5, {GapBoard::Position(from), {230, -390}});
    EXPECT_EQ(board.At(from), card);
    driver.Drag(5, {GapBoard::Position(from), GapBoard::Position(to)});
    EXPECT_EQ(board.At(to), card);
}

}  // namespace
}  // namespace fluffin
