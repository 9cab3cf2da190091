/*
 * Checks the questions of the odd-one-out game directly and then by touch. The played part makes
 * one wrong tap, which must cost time but no points, and then finds the odd cell six times while
 * the grid grows.
 */
#include <map>

#include "minigames/MiniGameFixture.h"
#include "minigames/oddoneout/SpotTheDiff.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;
using OddOneOutGame = MiniGameFixture;

TEST(OddQuestion, ShowsOnePictureWithExactlyOneVariant) {
    // Patterns 3 and 40 both have 25 cells, the largest grid expected here.
    for (const auto& [pattern, cells] : std::map<int, int>{{0, 4}, {1, 6}, {2, 9}, {3, 25}, {40, 25}}) {
        const OddQuestion question(pattern);
        ASSERT_EQ(question.CellCount(), cells);
        int variants = 0;
        for (int cell = 0; cell < cells; ++cell) {
            // Frames come in twos: 6 and 7, for example, are a picture and its variant, and the
            // odd number is the variant.
            EXPECT_EQ(question.Frame(cell) / 2, question.Frame(0) / 2);
            EXPECT_EQ(question.Frame(cell) % 2 == 1, question.isDiff(cell));
            variants += question.isDiff(cell);
        }
        EXPECT_EQ(variants, 1);
    }
}

TEST_F(OddOneOutGame, GrowsWithRightTapsAndTakesTimeForWrongOnes) {
    const int score = PlayThrough<SpotTheDiff>(eSpotTheDiff, [&](SpotTheDiff& game) {
        // A reference, so it shows the next question after each right tap.
        const OddQuestion& question = game.Question();
        const float time = game.TimeLeft();
        TapAndWait(question.Position(question.isDiff(0) ? 1 : 0));
        EXPECT_LT(game.TimeLeft(), time - 80);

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

}  // namespace
}  // namespace fluffin
