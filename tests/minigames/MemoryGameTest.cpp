/*
 * Checks how cards are dealt for a board number, then clears six boards by touch. The game test
 * reads the faces from the game's board, sorts the card positions by face and taps them in that
 * order, so that each two taps make a pair. Before that it makes wrong moves on each board and
 * expects the score to stand still.
 */
#include <map>

#include "minigames/MiniGameFixture.h"
#include "minigames/memory/NervousBreakDown.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;
using MemoryGame = MiniGameFixture;

TEST(MemoryBoard, DealsDistinctPairsOnGrowingGrids) {
    // The grid is centred on zero, so the last card mirrors the first. Board 9 expects the same
    // grid as board 5, since the size stops growing at 16 cards.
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
        EXPECT_EQ(board.Position(cards - 1), -first);

        std::map<int, int> copies;
        for (int card = 0; card < cards; ++card) ++copies[board.Face(card)];
        for (const auto& [face, count] : copies) EXPECT_EQ(count, 2) << "face " << face;
    }
}

TEST_F(MemoryGame, ScoresPairsAndTurnsMismatchesBack) {
    const int score = PlayThrough<NervousBreakDown>(eNervousBreak, [&](NervousBreakDown& game) {
        for (int number = 0; number < 6; ++number) {
            const MemoryBoard board = game.Board();
            // Sorted by face, so the two cards of a face are neighbours, while the first and the
            // last entry have different faces.
            std::multimap<int, Vec2> cardsByFace;
            for (int card = 0; card < board.CardCount(); ++card) {
                cardsByFace.emplace(board.Face(card), board.Position(card));
            }

            // The same card twice is no pair, and neither are two faces.
            const int before = game.ShownScore();
            TapAndWait(cardsByFace.begin()->second);
            TapAndWait(cardsByFace.begin()->second);
            TapAndWait(cardsByFace.rbegin()->second);
            driver.Wait(15);
            EXPECT_EQ(game.ShownScore(), before);

            for (const auto& [face, position] : cardsByFace) {
                TapAndWait(position);
                // The first five boards give 20 + 30 + 30 + 60 + 60 = 200, so 240 is reached after
                // four pairs of the last one.
                if (game.ShownScore() == 240) driver.TourShot("NervousBreakDown-play");
            }
        }
    });
    EXPECT_EQ(score, 10 * (2 + 3 + 3 + 6 + 6 + 8));
}

}  // namespace
}  // namespace fluffin
