/*
 * Plays the bubble, catching, gem, billiards and rolling chain games through the driver, from the
 * start to the finish telop and the result. ActionGame adds the reading of that telop to the
 * common fixture, and the fixtures below it add a simple player for their game, which reads the
 * live game state to choose its next input. A test has to start a game before it asks for it, and
 * Ending comes before AwaitResult or Retry, because it waits until the play is over.
 */
#include "actiongames/billiards/BilliardBall.h"
#include "actiongames/billiards/BilliardHole.h"
#include "actiongames/billiards/Billiards.h"
#include "actiongames/bubbles/PuzzleBabble.h"
#include "actiongames/catcher/Catcher.h"
#include "actiongames/effects/EffectBomb.h"
#include "actiongames/gems/GemPuzzle.h"
#include "actiongames/gems/GemPuzzleGem.h"
#include "actiongames/gems/GemTrace.h"
#include "actiongames/rolling/ChainTrack.h"
#include "actiongames/rolling/PuzzLoop.h"
#include "actiongames/rolling/PuzzLoopObject.h"
#include "actiongames/rolling/PuzzLoopShooter.h"
#include "actiongames/tools/CheckManager.h"
#include "minigames/MiniGameFixture.h"
#include "platform/physics/Body.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;

class ActionGame : public MiniGameFixture {
protected:
    // The values are compared with the sprite frame of the FinishTelop object, so their order has
    // to match the frames of that sprite.
    enum Telop { eFinish = 1, eGreat, eTimeUp, eGameOver };

    /// Waits for the finish telop.
    int Ending() {
        const MiniGameBase& game = Game();
        driver.Until([&] { return game.CurrentStep() > 100; }, 10'000, "the end of the play");
        return driver.FindObject("FinishTelop").value().sprite->Frame();
    }
};

class BubbleGame : public ActionGame {
protected:
    /// Tries a fan of shots in its head, and gives the aim that `rate` likes best.
    Vec2 BestAim(const std::function<float(const BubbleField&, int cell)>& rate) {
        const PuzzleBabble& game = Game<PuzzleBabble>();
        std::map<float, Vec2> aims;
        for (float degrees = -70; degrees <= 70; degrees += 4) {
            const Vec2 aim = BubbleShot::BULLET_DEAFULT_POS + Rotated({0, 200}, degrees);
            BubbleShot shot = BubbleShot::Towards(aim).value();
            // Each aim is tried on a fresh copy, so trial bubbles reach neither the game nor the
            // next trial.
            BubbleField field = game.Field();
            for (std::optional<int> cell; !cell && shot.position.y < 400;) {
                const Vec2 from = shot.position;
                shot.Advance();
                if (!(cell = field.LandingCell(from, shot.position))) continue;
                field.Put(*cell, game.ShotColor());
                // The bubble is already in the field here, so the rating can count it in a group.
                // Of two aims with the same rating the later one stays, and a shot that reaches
                // 400 without landing leaves no entry.
                aims[rate(field, *cell)] = aim;
            }
        }
        return aims.rbegin()->second;
    }

    void Shoot(Vec2 aim) {
        driver.Tap(aim);
        AwaitStep(0);
        driver.Wait(20);
    }
};

TEST_F(BubbleGame, PopsGroupsUntilTheTimeIsUp) {
    const int score = PlayThrough<PuzzleBabble>(ePuzzleBabble, [&](PuzzleBabble& game) {
        EXPECT_EQ(game.CurrentStep(), 0) << "the pause button fired a shot";
        for (int shots = 0; shots < 14; ++shots) {
            // The size of the group decides, as a cell index stays below 1000, and the index only
            // breaks ties in favour of higher rows. A group of 3 at cell 120 rates 3120 and beats
            // a lone bubble at cell 165, which rates 165 because FindGroup is empty below three.
            const Vec2 aim = BestAim(
                [](const BubbleField& field, int cell) { return 1000.f * field.FindGroup(cell).size() + cell; });
            driver.Down(aim);
            if (shots == 6) driver.TourShot("PuzzleBabble-aim");
            driver.Up();
            driver.Until([&] { return game.CurrentStep() != 1; });
            driver.Wait(4);
            if (shots == 7) driver.TourShot("PuzzleBabble-play");
            AwaitStep(0);
            driver.Wait(20);
        }
        EXPECT_EQ(Ending(), eFinish);
    });
    EXPECT_GE(score, 150);
}

TEST_F(BubbleGame, ABubbleAtTheBottomCostsTheWholeScore) {
    Start(ePuzzleBabble);
    const PuzzleBabble& game = Game<PuzzleBabble>();
    // Some score has to be on the board first, or the final result of 0 would prove nothing.
    while (game.ShownScore() == 0) {
        Shoot(BestAim([](const BubbleField& field, int cell) { return field.FindGroup(cell).size(); }));
    }
    while (isInPlay()) {
        // The rating is turned round: it avoids groups and prefers low cells, so the pile grows
        // downwards until the play ends.
        Shoot(
            BestAim([](const BubbleField& field, int cell) { return -1000.f * field.FindGroup(cell).size() - cell; }));
    }
    EXPECT_TRUE(driver.Find<EffectBomb>()->isPlaying());
    driver.TourShot("PuzzleBabble-over");
    EXPECT_EQ(Ending(), eGameOver);
    EXPECT_EQ(AwaitResult(), 0);
    EXPECT_TRUE(game.CheckSucccess());
    EXPECT_FALSE(driver.FindObject("Burst"));
}

class CatchGame : public ActionGame {
protected:
    // The buttons stand 94 apart in the order of the toy kinds, with eTennisBall at x = 0, so the
    // kind after it is at x = 94.
    void Press(int toy) { driver.Tap(Vec2(94 * (toy - eTennisBall), -346)); }
};

TEST_F(CatchGame, CatchingEveryToyLastsToTheEnd) {
    int catches = 0;
    const int score = PlayThrough<Catcher>(eCatcher, [&](Catcher& game) {
        while (game.TimeLeft() > 10 && isInPlay()) {
            driver.Wait();
            const auto high =
                std::ranges::find_if(game.ToysInFlight(), [](const auto& toy) { return toy.Position().y > 150; });
            if (high == game.ToysInFlight().end()) continue;
            Press(high->Kind());
            // Every press is counted as a catch, so the comparison with the score at the end also
            // fails if one of them caught nothing.
            if (++catches == 40) driver.TourShot("Catcher-play");
        }
        EXPECT_EQ(Ending(), eFinish);
    });
    EXPECT_EQ(score, 10 * catches);
}

TEST_F(CatchGame, AWrongButtonOrAMissEndsThePlayAndNoPauseUndoesIt) {
    Start(eCatcher);
    const Catcher& game = Game<Catcher>();
    driver.Wait(30);
    Press(game.ToysInFlight().front().Kind());
    // The first toy was caught and gave 10 points. This wrong button ends the play, but the points
    // stay in the result.
    Press(eBaseBall);
    EXPECT_EQ(Ending(), eGameOver);
    EXPECT_EQ(AwaitResult(), 10);

    Retry();
    driver.Down(driver.FindObject("Pause")->rect.Centre());
    const float rise = game.ToysInFlight().front().Kind() == eBone ? 3.5f : 4;
    // The pause button is held until the front toy is one frame short of passing 320, and is
    // released only then, so that the pause and the miss fall together. A toy other than a bone at
    // 317 will do, as 317 + 4 = 321.
    driver.Until([&] { return game.ToysInFlight().front().Position().y + rise > 320; });
    driver.Up();
    driver.Wait(20);
    EXPECT_TRUE(driver.FindObject("CaughtToy"));
    driver.TourShot("Catcher-miss");
    EXPECT_EQ(Ending(), eGameOver);
}

class GemGame : public ActionGame {
protected:
    using Chain = std::vector<Ref<GemPuzzleGem>>;

    /// The longest chain in the pile, of at most `most` gems.
    Chain FindChain(size_t most, const Chain& start = {}) {
        Chain best = start;
        for (const Ref<GemPuzzleGem>& gem : m_Game->Gems()) {
            // This also ends the recursion: a call whose `start` already has `most` gems leaves at
            // its first gem and returns `start` unchanged.
            if (best.size() == most) break;
            if (!gem->isSettled() || gem->Position().y > 290 || std::ranges::count(start, gem)) continue;
            // The first gem is free to choose, and a later one must be linkable to the gem before
            // it.
            if (!start.empty() && !start.back()->isLinkable(*gem)) continue;
            Chain longer = start;
            longer.push_back(gem);
            if (longer = FindChain(most, longer); longer.size() > best.size()) best = longer;
        }
        return best;
    }

    /// Shuffles until the pile has such a chain.
    Chain AwaitChain(size_t length) {
        // After 30 shuffles the chain may still be too short. The at() calls that use it then
        // throw, but only for the gems they ask for.
        for (int tries = 0; tries < 30 && FindChain(length).size() < length; ++tries) {
            driver.TapObject("Shuffle");
            driver.Wait(30);
        }
        return FindChain(length);
    }

    // Leaves the pointer down so that a test can look at the trace first. The caller has to
    // release it.
    void Trace(const Chain& chain) {
        driver.Down(chain.at(0)->Position());
        for (const Ref<GemPuzzleGem>& gem : chain) driver.Move(gem->Position());
    }

    Ref<GemPuzzle> m_Game;
};

TEST_F(GemGame, TracingKeepsThePileDownUntilTheTimeIsUp) {
    const int score = PlayThrough<GemPuzzle>(eGemPuzzle, [&](GemPuzzle& game) {
        m_Game = game;
        // One move every two seconds.
        for (int moves = 0; isInPlay(); ++moves) {
            const Chain chain = FindChain(6);
            if (chain.size() < 3) {
                driver.TapObject("Shuffle");
            } else {
                Trace(chain);
                // True for moves 15 to 17, so the picture is still taken if one of these moves is
                // a shuffle.
                if (moves / 3 == 5) driver.TourShot("GemPuzzle-play");
                driver.Up();
            }
            driver.Wait(115);
        }
        EXPECT_EQ(Ending(), eFinish);
    });
    EXPECT_GE(score, 600);
}

TEST_F(GemGame, ChainsCountFromThreeBlastFromFiveAndAnOverflowLosesAll) {
    Start(eGemPuzzle);
    m_Game = Game<GemPuzzle>();
    driver.Wait(900);

    const Chain three = AwaitChain(3);
    // Going back to the first gem shortens the trace, and the second gem then makes it two. That
    // is too few to count, so the release scores nothing.
    Trace({three.at(0), three.at(1), three.at(2), three.at(0), three.at(1)});
    EXPECT_EQ(driver.Find<GemTrace>()->Gems().size(), 2u);
    driver.Up();
    EXPECT_EQ(m_Game->ShownScore(), 0);
    Trace(three);
    driver.Up();
    driver.Wait(2);
    EXPECT_EQ(m_Game->ShownScore(), 30);

    Trace(AwaitChain(5));
    driver.Up();
    EXPECT_EQ(m_Game->ShownScore(), 80);
    driver.Wait(6);
    EXPECT_GT(m_Game->ShownScore(), 80);
    driver.TourShot("GemPuzzle-blast");

    // The trace is held until the pile has overflowed, so the play ends in the middle of it. The
    // result is 0 despite the 80 points above, and the next play must not inherit the traced gems.
    Trace(AwaitChain(3));
    EXPECT_EQ(Ending(), eGameOver);
    driver.TourShot("GemPuzzle-over");
    driver.Up();
    EXPECT_EQ(AwaitResult(), 0);
    Retry();
    EXPECT_TRUE(driver.Find<GemTrace>()->Gems().empty());

    // The pile must reach the line while new gems still come.
    const float lineY = driver.FindObject("SafeLine")->rect.Centre().y;
    driver.Until([&] { return m_Game->Gems().size() == 78 || !isInPlay(); }, 3000);
    EXPECT_GE(std::ranges::count_if(
                  m_Game->Gems(), [&](const auto& gem) { return gem->isSettled() && gem->Position().y > lineY - 31; }),
              3);
}

class BilliardsGame : public ActionGame {
protected:
    BilliardBall& CueBall() const { return *driver.Find<Billiards>()->Owner().Find("CueBall")->Get<BilliardBall>(); }

    /// Pulls the cue back, unless `sense` is -1.
    void Aim(Vec2 target, float pull, float sense = 1) {
        // `back` points from the target to the cue ball. With the ball at (0, 0), the target at
        // (166, 0) and a pull of 35, the pointer goes to (-35, 0), and a `sense` of -1 would put
        // it at (35, 0). The shot is fired only when the caller releases the pointer.
        const Vec2 back = sense * Normalized(CueBall().Position() - target);
        driver.Down(CueBall().Position());
        driver.Move(CueBall().Position() + back * pull);
    }

    void AwaitRest() {
        const std::vector<Ref<Body>> bodies = driver.All<Body>();
        // Gives the shot a few frames to set the balls moving, or the check for slow bodies could
        // pass before it has begun.
        driver.Wait(3);
        driver.Until([&] {
            for (const Ref<Body>& body : bodies) {
                EXPECT_TRUE(Rect::Around(Vec2(0), {340, 492}).Contains(body->Owner().Position()));
            }
            return !isInPlay() ||
                   std::ranges::all_of(bodies, [](const auto& body) { return glm::length(body->Velocity()) < 25; });
        });
        AwaitStep(0);
    }

    /// Where the cue ball must go for the straightest pot on the table.
    Vec2 EasiestShot() const {
        std::map<float, Vec2> shots;
        for (const Ref<BilliardBall>& ball : driver.All<BilliardBall>()) {
            if (ball->isCueBall() || ball->isDropping()) continue;
            for (const Ref<BilliardHole>& hole : driver.All<BilliardHole>()) {
                const Vec2 path = hole->Position() - ball->Position();
                // The centre of the cue ball when it touches the ball on the side away from the
                // hole. For a ball at (0, 0) and a hole at (100, 0) this is (-32, 0).
                const Vec2 contact = ball->Position() - 32.f * Normalized(path);
                const float straightness = glm::dot(Normalized(path), Normalized(contact - CueBall().Position()));
                // The dot product is 1 for a shot in one straight line and falls with the angle. A
                // hole 200 further away costs 0.2, so a short pot at a slight angle can beat a
                // long straight one.
                shots[straightness - glm::length(path) / 1000] = contact;
            }
        }
        return shots.empty() ? Vec2(0) : shots.rbegin()->second;
    }
};

TEST_F(BilliardsGame, ClearingTheRackIsGreat) {
    const int score = PlayThrough<Billiards>(eBilliards, [&](Billiards&) {
        for (int shots = 0; isInPlay(); ++shots) {
            // The break gets a pull of 100 to spread the rack, and the later shots a gentler 45.
            Aim(EasiestShot(), shots == 0 ? 100 : 45);
            if (shots == 2) driver.TourShot("Billiards-play");
            driver.Up();
            AwaitRest();
        }
        EXPECT_EQ(Ending(), eGreat);
    });
    EXPECT_THAT(score, testing::AllOf(testing::Ge(300), testing::Le(600)));
}

TEST_F(BilliardsGame, TheFourthLostCueBallOrTheClockEndsThePlay) {
    Start(eBilliards);
    driver.TapObject("Switch");
    // Three cue balls are in reserve, so the loop loses four, and the play has to survive the
    // first three.
    for (int reserve = 3; reserve >= 0; --reserve) {
        ASSERT_TRUE(isInPlay());
        // A bare tap does not repeat the last shot.
        driver.Tap(Vec2(0, -100));
        driver.Wait(5);
        ASSERT_EQ(CueBall().Position(), Vec2(0));

        Aim({166, 0}, 60, -1);
        driver.Up();
        AwaitStep(1);
        driver.Wait(5);
        if (reserve == 2) driver.TourShot("Billiards-lost");
        AwaitStep(0);
    }
    EXPECT_EQ(Ending(), eGameOver);
    AwaitResult();
    Retry();
    // Nobody shoots after the retry, so only the clock can end this play.
    EXPECT_EQ(Ending(), eTimeUp);
}

TEST_F(BilliardsGame, ACueBallThatDropsDuringAPauseIsTakenAfterIt) {
    Start(eBilliards);
    Aim({166, 0}, 35);
    driver.Up();
    // The pause comes right after the release, while the cue ball is still rolling. It goes on to
    // the hole at (166, 0) and stays there, and only after the resume does the game take a reserve
    // ball and put the cue ball back at the centre.
    Pause();
    driver.Wait(120);
    EXPECT_EQ(CueBall().Position(), Vec2(166, 0));
    EXPECT_TRUE(Game().isStopGame());

    driver.TapObject("PauseWindow/Resume");
    driver.Until([&] { return !driver.FindObject("Reserve/Third"); }, 300);
    EXPECT_EQ(CueBall().Position(), Vec2(0));
}

/// Shoots at the nearest pair of the loaded colour, or else at the nearest ball.
void ShootAtChain(Driver& driver, const BallChain& chain, const std::string& tourShot = {}) {
    const PuzzLoopShooter& cannon = driver.Find<ChainTrack>()->Shooter();
    std::map<float, Vec2> targets = {{1e6f, {0, 200}}};
    // Starts at 1 because each ball is rated together with the one in front of it. While the
    // cannon is not ready the loop is skipped, so the loaded ball is not touched.
    for (size_t i = 1; cannon.isReady() && i < chain.Balls().size(); ++i) {
        const BallChain::Ball& ball = chain.Balls()[i];
        const int matches = (ball.typeNum == cannon.LoadedBall()->Type()) +
                            (chain.Balls()[i - 1].typeNum == cannon.LoadedBall()->Type());
        const Vec2 place = ball.view->GetSpritePosition();
        if (ball.position > 0.05f) targets[glm::length(place) - 150 * matches - 300 * ball.position] = place;
    }
    driver.Down(targets.begin()->second);
    driver.Wait();
    if (!tourShot.empty()) driver.TourShot(tourShot);
    driver.Up();
    // Leaves the shot time to reach the chain before the next target is chosen.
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
    // The same ball is still loaded, which shows that neither release fired it.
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
    // The copy keeps the references to the views, and one that has turned empty belonged to a ball
    // that has vanished since.
    EXPECT_GE(std::ranges::count_if(before, [](const auto& ball) { return !ball.view; }), 3);
    EXPECT_LT(std::ranges::max(chain.Balls(), {}, &BallChain::Ball::typeNum).typeNum, 2);
}

}  // namespace
}  // namespace fluffin
