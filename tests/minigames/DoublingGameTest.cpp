/*
 * Tests the sliding number puzzle, first by its board and then as a game. The board moves in
 * single steps, so the tests repeat a step until nothing moves and compare the settled cells. The
 * game test swipes in turning directions until no move is left, and expects the score to equal the
 * value the board works out for itself.
 */
#include "minigames/MiniGameFixture.h"
#include "minigames/doubling/Slide2048.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;
using enum eSlideAngle;
using Numbers = DoublingBoard::Numbers;
using DoublingGame = MiniGameFixture;

TEST(DoublingBoard, SlidesAndChainsMerges) {
    // Cells left out at the end of a table are 0. Merged cards may merge again in the same swipe:
    // 2, 2, 4, 8 in a column become 4, 4, 8, then 8, 8 and at last 16. Three equal cards merge at
    // the wall they move to.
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
        while (!board.i_CardMoveOn(angle).empty()) continue;
        EXPECT_EQ(board.Cells(), after);
    }
}

TEST(DoublingBoard, NewCardsEnterOnlyOppositeTheSwipeAndMayBlockTheBoard) {
    // The one free cell, 7, is at the right edge, where cards enter after a swipe to the left. The
    // edges used by the other swipes are full.
    DoublingBoard board({8, 16, 8, 16, 16, 8, 16, 0, 8, 16, 8, 16, 16, 8, 16, 8});
    for (const eSlideAngle angle : {eRight, eTop, eUnder}) EXPECT_FALSE(board.i_AddCard(angle));
    EXPECT_FALSE(board.i_GameOverCheck());
    EXPECT_EQ(board.i_AddCard(eLeft), 7);
    EXPECT_TRUE(board.i_GameOverCheck());
    // A full board is not over while the two 8s in the last column can merge.
    EXPECT_FALSE(DoublingBoard({2, 4, 2, 4, 4, 2, 4, 2, 2, 4, 2, 8, 4, 2, 4, 8}).i_GameOverCheck());

    EXPECT_FALSE(DoublingBoard::AngleOf({6, 8}));
    // With equal shares on both axes the horizontal one wins.
    EXPECT_EQ(DoublingBoard::AngleOf({-9, 9}), eLeft);
    EXPECT_EQ(DoublingBoard::AngleOf({3, -11}), eUnder);
}

TEST_F(DoublingGame, TakesSwipesUntilTheBoardIsBlocked) {
    int sum = 0;
    const int score = PlayThrough<Slide2048>(eDoubleUp, [&](Slide2048& game) {
        driver.Tap({0, 0});
        EXPECT_EQ(game.Board().i_CalcScore(), 6);
        for (int swipe = 0; isInPlay(); ++swipe) {
            // Each swipe turns a quarter further, so four in a row try all directions.
            driver.Drag(4, {{0, 0}, Rotated({80, 0}, 90.0f * swipe)});
            AwaitStep(0);
            driver.Wait(10);
            if (swipe == 100) driver.TourShot("Slide2048-play");
        }
        sum = game.Board().i_CalcScore();
    });
    EXPECT_GT(sum, 100);
    EXPECT_EQ(score, sum);
}

}  // namespace
}  // namespace fluffin
