/*
 * Checks how a rolling ball chain behaves, first on the bare chain, then on the track of the
 * MarbleChain scene, and last in plays through the driver. ChainOf and PictureOf turn short
 * strings into chains and back, so that expectations read as pictures. BareTrack steps the track
 * by hand on a chain that the test also holds, so a test can change the chain between frames and
 * see the track react. ShootAtChain picks its target from the chain's balls for both the full game
 * and the scene.
 */
#include "actiongames/ActionGame.h"
#include "actiongames/rolling/ChainTrack.h"
#include "actiongames/rolling/PuzzLoop.h"
#include "actiongames/rolling/PuzzLoopObject.h"
#include "actiongames/rolling/PuzzLoopShooter.h"
#include "actiongames/tools/CheckManager.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;

/// From the head: digits are colours, and each space is a gap of one ball.
LevelledChain ChainOf(std::string_view picture, float head = 0.6f) {
    LevelledChain chain;
    for (size_t i = 0; i < picture.size(); ++i) {
        // Every character takes up 0.0105 of the path but only digits add a ball, so "2 03" with
        // its head at 0.6 gives the positions 0.6, 0.579 and 0.5685. The head and a ball behind a
        // space start unlinked.
        if (picture[i] != ' ') chain.Append({picture[i] - '0', head - 0.0105f * i, i > 0 && picture[i - 1] != ' '});
    }
    return chain;
}

std::string PictureOf(const BallChain& chain) {
    std::string picture;
    for (const BallChain::Ball& ball : chain.Balls()) {
        if (!ball.isLinked && !picture.empty()) picture += ' ';
        picture += std::to_string(ball.typeNum);
    }
    return picture;
}

TEST(ChainRules, AnInsertedBallMakesRoomOrClearsItsRun) {
    struct Case {
        const char* before;
        int hit;
        bool isInFront;
        const char* atOnce;
        const char* later;
    };
    // `hit` counts balls and not characters. In "21103" a 1 behind ball 1 makes three linked ones,
    // which go at once. In "1 123" a gap splits the three ones, so they stay, even after it has
    // closed. In the last case the gap left by the ones closes between two zeros and a third, and
    // these go too.
    for (const Case& c : {Case{"0220", 2, true, "02120", "02120"},
                          {"0220", 2, false, "02210", "02210"},
                          {"21103", 1, false, "2 03", "2 03"},
                          {"1 123", 1, false, "1 1123", "11123"},
                          {"201102", 2, false, "20 02", "2002"},
                          {"32001102 2", 4, false, "3200 02 2", "32 2 2"}}) {
        LevelledChain chain = ChainOf(c.before);
        chain.Insert(c.hit, c.isInFront, 1, {});
        EXPECT_EQ(PictureOf(chain), c.atOnce);
        // The loop stops at this picture because it still has gaps, and further frames could
        // change it again. The other cases run all 12 frames.
        for (int frame = 0; frame < 12 && PictureOf(chain) != "32 2 2"; ++frame) chain.Advance();
        EXPECT_EQ(PictureOf(chain), c.later);
        for (size_t i = 1; i < chain.Balls().size(); ++i) {
            if (!chain.Balls()[i].isLinked) continue;
            EXPECT_NEAR(chain.Balls()[i - 1].position - chain.Balls()[i].position, 0.0105f, 1e-5f) << c.before;
        }
    }
}

TEST(ChainRules, AClosingGapKnocksTheRearSegmentBack) {
    LevelledChain chain = ChainOf("201102");
    chain.Insert(2, false, 1, {});
    float slowest = 0;
    for (int frame = 0; frame < 10; ++frame) {
        chain.Advance();
        slowest = std::min(slowest, chain.Speed());
    }
    EXPECT_EQ(slowest, -0.003f);
}

TEST(ChainRules, ABallThatVanishesWhileMakingRoomIsForgotten) {
    LevelledChain chain = ChainOf("212");
    chain.Insert(1, false, 1, {});
    // No frame runs between the two inserts, so the first new ball is still making room when the
    // second completes the run of ones and takes it along.
    EXPECT_EQ(chain.Insert(1, false, 1, {}).size(), 3u);
    for (int frame = 0; frame < 20; ++frame) chain.Advance();
    EXPECT_EQ(PictureOf(chain), "22");
}

TEST(ChainRules, SpeedAndColoursFollowTheHeadAndTheLevel) {
    struct Case {
        float head;
        int vanished;
        float speed;
        int colors;
    };
    for (const Case& c : {Case{0, 0, 0.003f, 2},
                          {0.5f, 79, 0.0003f, 2},
                          {0.5f, 80, 0.000375f, 3},
                          {0.5f, 240, 0.000525f, 4},
                          {0.5f, 900, 0.000675f, 5},
                          {0.91f, 400, 0.00012f, 5}}) {
        LevelledChain chain = ChainOf("01", c.head);
        chain.i_LevelCalc(c.vanished);
        for (int frame = 0; frame < 60; ++frame) chain.Advance();
        EXPECT_NEAR(chain.Speed(), c.speed, 1e-7f) << c.head << " " << c.vanished;
        EXPECT_EQ(chain.ColorCount(), c.colors);
    }
}

/// The test scene's track with the game's chain on it, run frame by frame. Its stock grows only on request.
class BareTrack : public testing::Test {
protected:
    BareTrack() {
        // CheckManager has a chain of its own, so it is switched off and the track is started on
        // the test's chain instead.
        driver.Find<CheckManager>()->SetEnabled(false);
        track->Start(chain);
    }

    void Lay(std::string_view picture, float head) {
        const LevelledChain model = ChainOf(picture, head);
        for (BallChain::Ball ball : model.Balls()) {
            ball.view = track->CreatePathBall();
            chain.Append(ball);
        }
    }

    void Restock() {
        for (int step = 0; step < 3; ++step) track->BuildStock();
    }

    /// Gives the number of balls that vanished.
    int RunFrame() {
        const int vanished = track->Exec().vanished;
        driver.Wait();
        return vanished;
    }

    /// Fires at the path's right side, and follows the shot until it has hit or left the screen. Gives its last x.
    float ShootRight(bool isStocked) {
        while (!track->Shooter().isReady()) RunFrame();
        // Taken before the press, since the cannon loads another ball after firing. The reference
        // turns false once the shot is destroyed, which ends the loop below.
        const Ref<PuzzLoopObject> shot = track->Shooter().LoadedBall();
        driver.Down({200, 0});
        track->Exec();
        driver.Up();
        float x = 0;
        for (int frame = 0; shot && frame < 100; ++frame) {
            x = shot->GetSpritePosition().x;
            if (isStocked) Restock();
            RunFrame();
        }
        return x;
    }

    // The order of these three members matters. The chain is destroyed last, after the scene whose
    // track works on it, and the track can only be found once the driver exists.
    LevelledChain chain;
    Driver driver{{.settings = {.language = "en", .scene = "MarbleChain"}}};
    Ref<ChainTrack> track = driver.Find<ChainTrack>();
};

TEST_F(BareTrack, WithAnEmptyStockAShotFliesThroughTheChain) {
    // Alternating colours hold no pair, so one added ball makes a run of two at most and nothing
    // can vanish.
    const std::string picture = "2323232323232323232323232323232323";
    Lay(picture, 0.42f);
    EXPECT_GT(ShootRight(false), 280);
    EXPECT_EQ(PictureOf(chain), picture);

    EXPECT_LT(ShootRight(true), 205);
    // Balls fed in at the tail would leave the beginning as it was, so a changed beginning means
    // that the shot was inserted.
    EXPECT_FALSE(PictureOf(chain).starts_with(picture));
}

TEST_F(BareTrack, FeedingWaitsAFrameWhenTheChainHasJustEmptied) {
    // The twos vanish, and the ones then close the gap and follow them.
    Lay("11221", 0.6f);
    chain.Insert(2, false, 2, {});
    // Stops while the three ones are still there, so that they vanish in the first frame after the
    // restock. The stock is then full, and only the emptying itself can hold the feeding back.
    for (int frame = 0; frame < 60 && PictureOf(chain) != "111"; ++frame) RunFrame();

    Restock();
    EXPECT_EQ(RunFrame(), 3);
    EXPECT_TRUE(chain.Balls().empty());
    RunFrame();
    ASSERT_EQ(chain.Balls().size(), 1u);
    EXPECT_EQ(chain.Balls().front().position, 0);
}

/// Shoots at the nearest pair of the loaded colour, or else at the nearest ball.
void ShootAtChain(Driver& driver, const BallChain& chain, const std::string& tourShot = {}) {
    const PuzzLoopShooter& cannon = driver.Find<ChainTrack>()->Shooter();
    // The lowest key is the target. The entry at 1e6 keeps the map filled when the cannon is not
    // ready or no ball qualifies.
    std::map<float, Vec2> targets = {{1e6f, {0, 200}}};
    for (size_t i = 1; cannon.isReady() && i < chain.Balls().size(); ++i) {
        const BallChain::Ball& ball = chain.Balls()[i];
        const int matches = (ball.typeNum == cannon.LoadedBall()->Type()) +
                            (chain.Balls()[i - 1].typeNum == cannon.LoadedBall()->Type());
        const Vec2 place = ball.view->GetSpritePosition();
        // A matching ball counts as 150 nearer, and so does half the path. A full pair 300 away at
        // position 0.5 gives -150 and beats a stranger 100 away at the same position, which gives
        // -50.
        if (ball.position > 0.05f) targets[glm::length(place) - 150 * matches - 300 * ball.position] = place;
    }
    driver.Down(targets.begin()->second);
    driver.Wait();
    if (!tourShot.empty()) driver.TourShot(tourShot);
    driver.Up();
    driver.Wait(45);
}

using RollingGame = ActionGame;

TEST_F(RollingGame, ShootingHoldsTheChainOffUntilTheTimeIsUp) {
    const int score = PlayThrough<PuzzLoop>(ePuzzLoop, [&](PuzzLoop& game) {
        for (int shots = 0; isInPlay(); ++shots) ShootAtChain(driver, game.Chain(), shots == 30 ? "PuzzLoop-play" : "");
        EXPECT_EQ(Ending(), eFinish);
    });
    EXPECT_GE(score, 400);
}

TEST_F(RollingGame, AnUntouchedChainRunsOffTheEnd) {
    Start(ePuzzLoop);
    const PuzzLoopShooter& cannon = driver.Find<ChainTrack>()->Shooter();
    const Ref<PuzzLoopObject> loaded = cannon.LoadedBall();

    // Neither a press during the supply nor a release on the muzzle itself fires.
    driver.Down({0, 200});
    driver.Wait(60);
    driver.Up();
    driver.Down({0, 200});
    driver.Move(loaded->GetSpritePosition());
    driver.Up();
    EXPECT_EQ(cannon.LoadedBall(), loaded);
    EXPECT_FALSE(driver.FindObject("Line/First"));

    const PuzzLoop& game = Game<PuzzLoop>();
    driver.Until([&] { return game.CurrentStep() == 15; }, 5000);
    driver.Wait(40);
    driver.TourShot("PuzzLoop-over");
    EXPECT_EQ(Ending(), eGameOver);
    EXPECT_FALSE(game.CheckSucccess());
}

TEST(MarbleChainScene, StartsWithThreeBallsAndTakesShots) {
    Driver driver({.settings = {.language = "en", .scene = "MarbleChain"}});
    const BallChain& chain = driver.Find<CheckManager>()->Chain();
    driver.Until([&] { return !chain.Balls().empty(); }, 3);
    ASSERT_EQ(chain.Balls().size(), 3u);
    EXPECT_FLOAT_EQ(chain.Balls().front().position, 0.036f);

    driver.Wait(300);
    const std::vector<BallChain::Ball> before = chain.Balls();
    for (int shots = 0; shots < 10; ++shots) {
        ShootAtChain(driver, chain, shots == 8 ? "MarbleChain" : "");
    }
    EXPECT_GE(std::ranges::count_if(before, [](const auto& ball) { return !ball.view; }), 3);
    EXPECT_LT(std::ranges::max(chain.Balls(), {}, &BallChain::Ball::typeNum).typeNum, 2);
}

}  // namespace
}  // namespace fluffin
