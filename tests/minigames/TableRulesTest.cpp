/*
 * Checks the rules of the table games on bare boards, without starting a game. Positions are set
 * up by hand so that the expected result can be counted from the numbers in the test. The card,
 * doubling and block boards number their cells in one run, the card board down its lines of 11 and
 * the others along their rows of 4 and 10. Stages and built layouts are checked as complete deals
 * as well, since a stack needs its tiles in pairs.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "minigames/blocks/BlockBoard.h"
#include "minigames/cardorder/GapBoard.h"
#include "minigames/doubling/DoublingBoard.h"
#include "minigames/stacked/TileStack.h"
#include "minigames/tools/ObjectBreakerO.h"
#include "platform/core/Math.h"

namespace fluffin {
namespace {

using Card = GapBoard::Card;
using Numbers = DoublingBoard::Numbers;
using enum eSlideAngle;

// Exchanging instead of overwriting keeps every card on the board once: whatever lay in the slot
// goes to where the card came from.
void Put(GapBoard& board, Card card, int slot) {
    board.Exchange(board.SlotOf(card), slot);
}

TEST(GapBoard, AGapTakesTheNextOfTheSuitAboveItOrAnyTen) {
    // Gaps lie at a top (0), below the 4 of suit 1 (16), below that gap (17) and below the 10 of suit 2 (30).
    GapBoard board;
    // Cards numbered 0 are the gaps.
    for (const auto& [card, slot] : {std::pair{Card{1, 0}, 16}, {{2, 0}, 17}, {{3, 0}, 30}, {{2, 10}, 29}}) {
        Put(board, card, slot);
    }
    // The 5 of suit 1 goes to slot 16 alone, below its 4. Nothing follows a gap or a 10, so slots
    // 17 and 30 take just a 10, and a 10 that could go anywhere is not worth a hint.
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
    // Fills each line with 1 to 10 and a gap at the end, with the suits in reverse: slot 0 gets
    // the 1 of suit 3 and slot 10 its gap. Going up in slots never disturbs a finished one, as the
    // wanted card still lies further on.
    for (int slot = 0; slot < GapBoard::kSlots; ++slot) Put(board, {3 - slot / 11, (slot + 1) % 11}, slot);
    EXPECT_TRUE(board.isSolved());

    // Slots 3 and 14 are the fourth cards of the first two lines, so both runs now stop after 3
    // while the other two keep their 10.
    board.Exchange(3, 14);
    EXPECT_EQ(board.OrderedCount(), 3 + 3 + 10 + 10);
    const GapBoard before = board;
    board.ShuffleUnordered();
    int moved = 0;
    for (int slot = 0; slot < GapBoard::kSlots; ++slot) {
        if (board.At(slot) == before.At(slot)) continue;
        ++moved;
        // Cards inside a run must stay. Loose are slots 3 to 10 in the first two lines and the
        // last slot in the other two, 18 in all, of which more than 8 must change.
        EXPECT_GE(slot % 11, slot < 22 ? 3 : 10);
    }
    EXPECT_GT(moved, 8);
}

TEST(DoublingBoard, SlidesAndChainsMerges) {
    // Boards are rows of four, and cells left out are 0. Merges go on within one slide: 4, 2, 2
    // becomes 4, 4 and then 8. With three equal cards the two nearest the target side merge first,
    // so 2, 2, 2 to the right gives 2, 4.
    const struct {
        Numbers before;
        eSlideAngle angle;
        Numbers after;
    } cases[] = {
        {{2, 2, 2, 2}, eLeft, {8}},
        {{4, 2, 2, 0}, eLeft, {8}},
        {{2, 4, 8, 16}, eLeft, {2, 4, 8, 16}},
        {{2, 2, 2, 0}, eRight, {0, 0, 2, 4}},
        {{2, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 8}, eTop, {16}},
        {{0, 2, 0, 0, 0, 4}, eUnder, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 4}},
    };
    for (const auto& [before, angle, after] : cases) {
        DoublingBoard board(before);
        while (!board.Pass(angle).empty()) continue;
        EXPECT_EQ(board.Cells(), after);
    }
}

TEST(DoublingBoard, NewCardsEnterOnlyOppositeTheSwipeAndMayBlockTheBoard) {
    // The one free cell is 7, in the right column. Swipes right, up and down bring cards in at the
    // left, bottom and top, where no cell is free, so just a swipe left can add one.
    DoublingBoard board({8, 16, 8, 16, 16, 8, 16, 0, 8, 16, 8, 16, 16, 8, 16, 8});
    for (const eSlideAngle angle : {eRight, eTop, eUnder}) EXPECT_FALSE(board.AddCard(angle));
    EXPECT_FALSE(board.isBlocked());
    EXPECT_EQ(board.AddCard(eLeft), 7);
    // The neighbours of cell 7 are all 16, which the new card does not match, and no other equal
    // cards touch.
    EXPECT_TRUE(board.isBlocked());
    // This board is full too, but the two 8s in its right column can still merge.
    EXPECT_FALSE(DoublingBoard({2, 4, 2, 4, 4, 2, 4, 2, 2, 4, 2, 8, 4, 2, 4, 8}).isBlocked());

    // A swipe of length 10 is too short to count, and an exact diagonal goes to the horizontal
    // side.
    EXPECT_FALSE(DoublingBoard::AngleOf({6, 8}));
    EXPECT_EQ(DoublingBoard::AngleOf({-9, 9}), eLeft);
    EXPECT_EQ(DoublingBoard::AngleOf({3, -11}), eUnder);
}

const PanelInfo& kSingle = PANEL_TYPES.front();
const PanelInfo& kSquare = PANEL_TYPES.back();

TEST(BlockBoard, PiecesFitOnlyOnFreeCellsOfTheBoard) {
    BlockBoard board(std::bitset<100>().set(55));
    board.Place(kSingle, 11);
    // Shape 9 fits at 11 although that cell is taken, so a place need not be one of the cells that
    // the shape fills.
    const struct {
        int shape, place;
        bool fits;
    } cases[] = {{4, 5, true},  {4, 6, false},   {8, 59, true},  {8, 69, false},
                 {9, 11, true}, {10, 11, false}, {18, 33, false}};
    for (const auto& [shape, place, fits] : cases) EXPECT_EQ(board.Fits(PANEL_TYPES.at(shape), place), fits) << shape;

    // Any three rows in a line include row 2, 5 or 7, and the same goes for columns. With cell 55
    // these cells therefore leave no free square of 3 by 3.
    for (const int cell : {22, 25, 27, 52, 57, 72, 75, 77}) board.Place(kSingle, cell);
    EXPECT_FALSE(board.FitsAnywhere(kSquare));
    EXPECT_EQ(BlockBoard::CellAt({-198, 220}), 0);
    EXPECT_FALSE(BlockBoard::CellAt({-176, 220}));
}

TEST(BlockBoard, ACrossCountsTwiceAndItsCellsAreFreeAtOnce) {
    BlockBoard board;
    for (int i = 0; i < 10; ++i) {
        // Cell 35 is where row 3 and column 5 cross. Both loops leave it out, so neither line is
        // complete until the last piece.
        if (i != 5) board.Place(kSingle, 30 + i);
        if (i != 3) board.Place(kSingle, 10 * i + 5);
    }
    const BlockBoard::Cleared cross = board.Place(kSingle, 35);
    // The crossing cell belongs to both lines but is cleared once: 10 + 10 - 1 = 19.
    EXPECT_EQ(std::tuple(cross.rows, cross.columns, cross.frames.size()), std::tuple(1, 1, 19u));

    EXPECT_TRUE(board.Place(kSingle, 35).frames.empty());
    EXPECT_TRUE(board.FrameAt(35));
}

TEST(TileStack, OnlyAHigherTileWithinReachCovers) {
    const struct {
        TilePlace other;
        bool covers;
    } cases[] = {{{{0, 0}, 0}, false},
                 {{{25, 36}, 1}, true},
                 {{{26, 0}, 1}, false},
                 {{{0, -37}, 1}, false},
                 {{{-21, 0}, 4}, true}};
    for (const auto& [other, covers] : cases) {
        EXPECT_EQ(TileStack(kHongKongTiles, {TilePlace(), other}).FreeTiles().size(), covers ? 1u : 2u);
    }
}

TEST(TileStack, AShuffleFreesAPairAndKeepsThePictures) {
    Stage twoTowers;
    for (int i = 0; i < 10; ++i) twoTowers.push_back({{i % 2 * 100, 0}, i / 2});
    TileStack stack(kPokeTwoCards, twoTowers);
    std::set<int> types;
    // With two towers a pair exists just when both tops match. The last round also shuffles an
    // empty stack.
    for (int pairs = 0; pairs < 5; ++pairs) {
        const auto [first, second] = stack.FindFreePair().value();
        types.insert(stack.Tiles().at(first).type);
        stack.Remove(first, second);
        stack.Shuffle();
    }
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_EQ(types.size(), 5u);
}

TEST(Stage, EveryFileIsAFullDealThatCanBeTakenApartInPairs) {
    for (const TileSet& set : {kHongKongTiles, kPokeTwoCards}) {
        for (int number = 1; number <= set.stageCount; ++number) {
            TileStack stack(set, LoadStage(set, number).value());
            std::map<int, int> copies;
            for (const TileStack::Tile& tile : stack.Tiles()) ++copies[tile.type];
            // A deal with a picture missing or in excess would leave tiles without a partner.
            for (int type = 0; type < set.types; ++type) EXPECT_EQ(copies[type], set.copies);

            while (stack.FreeTiles().size() >= 2)
                stack.Remove(stack.FreeTiles().end()[-1], stack.FreeTiles().end()[-2]);
            EXPECT_TRUE(stack.isEmpty()) << set.stageFolder << number;
        }
    }
}

TEST(Stage, ReadsItsRowsAndRefusesBadFiles) {
    const TileSet set{.types = 1, .copies = 2, .BASE_HEIGHT = -11, .stageFolder = "Nowhere/"};
    EXPECT_EQ(ParseStage(set, "0,0,0\r\n10.5,20,3\r\nignored").value().back().home, Vec2(16.5f, 27));
    // A deal here is two rows of three numbers, and each of these texts breaks that in a different
    // way.
    for (const char* text : {"", "0,0,0", "0,0,0\n", "0,0,0\n1,1", "2\n0,0,0\n1,1,0", "0,0,0\n1,x,0"}) {
        EXPECT_FALSE(ParseStage(set, text)) << text;
    }
    EXPECT_FALSE(LoadStage(set, 1));
}

TEST(ObjectBreakerO, BuildsFullDealsWithNoTwoTilesInOnePlace) {
    for (int i = 0; i < 50; ++i) {
        std::set<std::tuple<float, float, int>> places;
        // The builder runs 50 times so that the bounds and the count hold for more than one
        // layout.
        for (const auto& [position, level, home] : ObjectBreakerO().Build()) {
            places.emplace(position.x, position.y, level);
            EXPECT_TRUE((Rect{-169, -321, 338, 482}.Contains(position)));
        }
        EXPECT_EQ(places.size(), 136u);
    }
}

}  // namespace
}  // namespace fluffin
