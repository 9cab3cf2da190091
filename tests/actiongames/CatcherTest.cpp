/*
 * Tests the throwing schedule by itself and then the catching game through its buttons. The rules
 * test counts what the schedule throws at several numbers of catches. The game tests press the
 * button that matches a toy in flight, or a wrong one or none, and check how the play ends and
 * what it scores.
 */
#include <set>
#include "actiongames/ActionGame.h"
#include "actiongames/catcher/Catcher.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;
TEST(CatcherRules, ThrowsGrowInNumberKindAndSpeed) {
    struct Case {
        int catches;
        int throwsIn100Seconds;
        size_t kinds;
        float boneSpeed;
    };
    for (const Case& c :
         {Case{2, 68, 2, 3.5f}, {3, 92, 3, 3.5f}, {14, 117, 4, 3.5f}, {24, 136, 5, 3.5f}, {25, 184, 5, 5.25f}}) {
        ThrowSchedule schedule;
        std::vector<ToyThrow> throws;
        // 6000 frames stand for the 100 seconds of the expected count, at 60 frames a second.
        for (int frame = 0; frame < 6000; ++frame) {
            if (const auto due = schedule.i_ThrowRottery(false, c.catches)) throws.push_back(*due);
        }
        std::set<int> kinds;
        for (const ToyThrow& thrown : throws) {
            kinds.insert(thrown.toy);
            EXPECT_TRUE(thrown.toy != eBone || thrown.velocity.y == c.boneSpeed);
            // A toy that starts more than 80 from the centre must fly inwards or straight up: at x
            // 100, a sideways speed of -1 gives -100, which passes.
            EXPECT_TRUE(std::abs(thrown.position.x) <= 80 || thrown.position.x * thrown.velocity.x <= 0);
        }
        EXPECT_NEAR(throws.size(), c.throwsIn100Seconds, 1) << c.catches;
        EXPECT_EQ(kinds.size(), c.kinds);
        // Only the second call in a row is judged. Below 25 catches it throws again at once; at 25
        // it does not.
        schedule.i_ThrowRottery(true, c.catches);
        EXPECT_EQ(schedule.i_ThrowRottery(true, c.catches).has_value(), c.catches < 25);
    }
}

class CatchGame : public ActionGame {
protected:
    // The buttons stand 94 apart, with the one for eTennisBall at x 0.
    void Press(int toy) { driver.Tap(Vec2(94 * (toy - eTennisBall), -346)); }
};

TEST_F(CatchGame, CatchingEveryToyLastsToTheEnd) {
    int catches = 0;
    const int score = PlayThrough<Catcher>(eCatcher, [&](Catcher& game) {
        // Pressing stops when 10 is left on the clock, and the play must still end as finished.
        while (game.TimeLeft() > 10 && isInPlay()) {
            driver.Wait();
            const auto high =
                std::ranges::find_if(game.ToysInFlight(), [](const auto& toy) { return toy.Position().y > 150; });
            if (high == game.ToysInFlight().end()) continue;
            Press(high->Kind());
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
    // The first press catches the toy for 10 points; the second is wrong and ends the play with
    // those 10.
    Press(game.ToysInFlight().front().Kind());
    Press(eBaseBall);
    EXPECT_EQ(Ending(), eGameOver);
    EXPECT_EQ(AwaitResult(), 10);

    Retry();
    driver.Down(driver.FindObject("Pause")->rect.Centre());
    const float rise = game.ToysInFlight().front().Kind() == eBone ? 3.5f : 4;
    // Waits, with the pause button held down, until one more frame's rise would take the toy past
    // 320. Letting go then makes the pause coincide with the miss.
    driver.Until([&] { return game.ToysInFlight().front().Position().y + rise > 320; });
    driver.Up();
    driver.Wait(20);
    EXPECT_TRUE(driver.FindObject("CaughtToy"));
    driver.TourShot("Catcher-miss");
    EXPECT_EQ(Ending(), eGameOver);
}

}  // namespace
}  // namespace fluffin
