/*
 * Checks the billiards rules by themselves, then plays the game through the driver as a player
 * would, by dragging back from the cue ball and letting go. The fixture supplies the aiming, the
 * wait for the balls to rest and a simple search for the best pot. With these the tests clear a
 * table, lose every cue ball, let the clock run out and pause in the middle of a shot.
 */
#include <set>
#include "actiongames/ActionGame.h"
#include "actiongames/billiards/BilliardBall.h"
#include "actiongames/billiards/BilliardHole.h"
#include "actiongames/billiards/BilliardRules.h"
#include "actiongames/billiards/Billiards.h"
#include "platform/physics/Body.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;

TEST(BilliardsRules, RacksPowerAndScore) {
    // Maps a number of plays to the rack sizes that may come up. Racks are drawn at random, so 200
    // draws give each permitted size its chance to appear, and any other size fails the
    // comparison.
    const std::map<int, std::set<size_t>> racksByPlays = {
        {2, {6}}, {3, {6, 7}}, {8, {6, 7, 9}}, {9, {6, 7, 9, 10}}, {99, {6, 7, 9, 10}}};
    for (const auto& [plays, expected] : racksByPlays) {
        std::set<size_t> sizes;
        for (int draw = 0; draw < 200; ++draw)
            sizes.insert(BilliardRules::Rack(BilliardRules::InitializeGameLevel(plays)).size());
        EXPECT_EQ(sizes, expected) << plays;
    }
    // A pull below 30 gives no power at all, 30 gives 0.3 at once, and anything past 100 counts as
    // 100. The negative pull stands for a drag the wrong way.
    for (const auto& [pulled, power] : std::map<float, float>{{-50, 0}, {29, 0}, {30, 0.3f}, {100, 1}, {300, 1}}) {
        EXPECT_FLOAT_EQ(BilliardRules::Power(pulled), power);
    }
    EXPECT_EQ(BilliardRules::Score(6, 3, 100), 600);
    EXPECT_EQ(BilliardRules::Score(5, -1, 100), 100);
    EXPECT_EQ(BilliardRules::Score(1, 0, 100), 0);
}

class BilliardsGame : public ActionGame {
protected:
    BilliardBall& CueBall() const { return *driver.Find<Billiards>()->Owner().Find("CueBall")->Get<BilliardBall>(); }

    /// Pulls the cue back, unless `sense` is -1.
    void Aim(Vec2 target, float pull, float sense = 1) {
        // The drag normally leads from the ball away from the target. A sense of -1 turns it
        // round, towards the target.
        const Vec2 back = sense * Normalized(CueBall().Position() - target);
        driver.Down(CueBall().Position());
        driver.Move(CueBall().Position() + back * pull);
    }

    void AwaitRest() {
        const std::vector<Ref<Body>> bodies = driver.All<Body>();
        // Gives the shot a few frames to set the balls moving; otherwise they could pass as
        // resting before it has begun.
        driver.Wait(3);
        driver.Until([&] {
            for (const Ref<Body>& body : bodies) {
                // Checked in every frame of the wait, so a ball that leaves the table even briefly
                // is noticed.
                EXPECT_TRUE(Rect::Around(Vec2(0), {340, 492}).Contains(body->Owner().Position()));
            }
            return !isInPlay() ||
                   std::ranges::all_of(bodies, [](const auto& body) { return glm::length(body->Velocity()) < 25; });
        });
        AwaitStep(0);
    }

    /// Where the cue ball must go for the straightest pot on the table.
    Vec2 EasiestShot() const {
        // Sorted by rating, so the last entry is the best shot.
        std::map<float, Vec2> shots;
        for (const Ref<BilliardBall>& ball : driver.All<BilliardBall>()) {
            if (ball->isCueBall() || ball->isDropping()) continue;
            for (const Ref<BilliardHole>& hole : driver.All<BilliardHole>()) {
                const Vec2 path = hole->Position() - ball->Position();
                // The cue ball's centre at impact lies 32 behind the ball, seen from the hole. For
                // a ball at (0, 0) and a hole at (100, 0) that is (-32, 0).
                const Vec2 contact = ball->Position() - 32.f * Normalized(path);
                const float straightness = glm::dot(Normalized(path), Normalized(contact - CueBall().Position()));
                // A dead straight shot rates 1, and each 100 of distance to the hole costs 0.1. A
                // straight pot over 200 thus rates 0.8.
                shots[straightness - glm::length(path) / 1000] = contact;
            }
        }
        return shots.empty() ? Vec2(0) : shots.rbegin()->second;
    }
};

TEST_F(BilliardsGame, ClearingTheRackIsGreat) {
    const int score = PlayThrough<Billiards>(eBilliards, [&](Billiards&) {
        for (int shots = 0; isInPlay(); ++shots) {
            // The first shot goes at full pull to break up the rack; the later ones are gentler.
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
    for (int reserve = 3; reserve >= 0; --reserve) {
        ASSERT_TRUE(isInPlay());
        // A bare tap does not repeat the last shot.
        driver.Tap(Vec2(0, -100));
        driver.Wait(5);
        ASSERT_EQ(CueBall().Position(), Vec2(0));

        Aim({166, 0}, 60, -1);
        driver.Up();
        // Step 1 has to be seen before step 0, because the game is still in step 0 when the cue is
        // let go.
        AwaitStep(1);
        driver.Wait(5);
        if (reserve == 2) driver.TourShot("Billiards-lost");
        AwaitStep(0);
    }
    EXPECT_EQ(Ending(), eGameOver);
    AwaitResult();
    Retry();
    // Nothing is played after the retry, so only the clock can end it.
    EXPECT_EQ(Ending(), eTimeUp);
}

TEST_F(BilliardsGame, ACueBallThatDropsDuringAPauseIsTakenAfterIt) {
    Start(eBilliards);
    Aim({166, 0}, 35);
    driver.Up();
    Pause();
    driver.Wait(120);
    // The ball has reached the hole during the pause and waits there; the loss is taken only after
    // resuming.
    EXPECT_EQ(CueBall().Position(), Vec2(166, 0));
    EXPECT_TRUE(Game().isStopGame());

    driver.TapObject("PauseWindow/Resume");
    // The third reserve ball disappears once the loss has been counted, and the cue ball is then
    // back in the centre.
    driver.Until([&] { return !driver.FindObject("Reserve/Third"); }, 300);
    EXPECT_EQ(CueBall().Position(), Vec2(0));
}

}  // namespace
}  // namespace fluffin
