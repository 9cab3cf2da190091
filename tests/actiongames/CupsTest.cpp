/*
 * Checks how cups move and how often they are shuffled, then plays the guessing game by tapping
 * the cup that the game itself names as right. Five hits in a row are followed by one wrong guess,
 * and a second play is left untouched until it ends.
 */
#include "actiongames/ActionGame.h"
#include "actiongames/cups/CupAgain.h"
#include "minigames/frame/pieces/AnswerMarks.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;

TEST(CupRules, MovesTakeTheirWaysAndShufflesGrow) {
    using enum CupMove::Kind;
    const std::pair<CupMove::Kind, Vec2> cases[] = {
        {eLiner, {0, 0}}, {eRoll, {50, -86.6f}}, {eRollReverse, {-50, -86.6f}}};
    for (const auto& [kind, expected] : cases) {
        // After 10 ticks the straight move is at the midpoint, while both rolls are on a circle of
        // radius 100 around it: 50 and 86.6 give that distance. By tick 31 each kind must be
        // exactly at its goal.
        EXPECT_LT(glm::distance(CupMove{kind, {-100, 0}, {100, 0}, 10}.Position(), expected), 0.1f);
        EXPECT_EQ((CupMove{kind, {-100, 0}, {100, 0}, 31}.Position()), Vec2(100, 0));
    }
    for (const auto& [hits, fewest] : {std::pair(0, 2), {10, 12}, {11, 15}, {40, 15}}) {
        // Two counts are accepted for each number of hits: 10 hits may give 12 or 13 shuffles.
        EXPECT_THAT(CupAgain::ProductNumberOfTimes(hits), testing::AnyOf(fewest, fewest + 1));
    }
}

using CupGame = ActionGame;

TEST_F(CupGame, CupsMultiplyWithHitsAndAMissEndsThePlay) {
    constexpr int kGuessing = 10;
    const int score = PlayThrough<CupAgain>(eCupAgain, [&](CupAgain& game) {
        for (const size_t cups : {2, 2, 3, 3, 4}) {
            AwaitStep(kGuessing);
            ASSERT_EQ(game.ActiveCups().size(), cups);
            const Vec2 cup = game.ActiveCups()[game.Bingo()].Cup().Position();
            driver.TourShot("CupAgain-guess");
            driver.Tap(cup);
            AwaitStep(32);
            // The pet's position is in model units, 80 of the cup's units each, and it must stand
            // within 4 of the tapped cup.
            EXPECT_NEAR(driver.Pet().GetPosition().x * 80, cup.x, 4);
            driver.TourShot(fmt::format("CupAgain-play{}", cups));
        }
        AnswerMarks& marks = *driver.Find<AnswerMarks>();
        EXPECT_FALSE(marks.NoAction());
        marks.AllEffectDown();
        EXPECT_TRUE(marks.NoAction());

        AwaitStep(kGuessing);
        // The next index, wrapped at the four cups in play, is a wrong cup wherever the right one
        // is: 3 leads to 0.
        driver.Tap(game.ActiveCups()[(game.Bingo() + 1) % 4].Cup().Position());
        EXPECT_EQ(Ending(), eGameOver);
        EXPECT_FALSE(game.CheckSucccess());
    });
    EXPECT_EQ(score, 500);

    // Without a single tap the play ends as finished, and that counts as a success.
    Start(eCupAgain);
    EXPECT_EQ(Ending(), eFinish);
    EXPECT_TRUE(Game().CheckSucccess());
}

}  // namespace
}  // namespace fluffin
