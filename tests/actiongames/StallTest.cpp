#include "actiongames/ActionGame.h"
#include "actiongames/festival/Festival.h"
#include "actiongames/festival/FestivalBullet.h"
#include "actiongames/festival/FestivalPetManager.h"
#include "actiongames/festival/FestivalTarget.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;

using StallGame = ActionGame;

/// Of the stall's camera, in units of the screen.
constexpr float kFocalLength = 571;

/// Where to touch so that the ball meets a plate; none if that is out of reach.
std::optional<Vec2> LeadShot(const FestivalTarget& plate) {
    const Vec3 position = plate.Owner().Position();
    const float frames = (position.z - 5) / 0.225f;
    const float x = (position.x + plate.Velocity() * frames) / (position.z - 5) / 1.5f * kFocalLength;
    if (plate.isStealth() || std::abs(x) > 230) return std::nullopt;
    return Vec2(x, 0);
}

TEST_F(StallGame, ScoresPlatesByRowAndReplacesThem) {
    const int score = PlayThrough<Festival>(eFestival, [&](Festival& game) {
        // The back button is no way to change the thrower.
        driver.Key("back");
        EXPECT_EQ(driver.Find<FestivalPetManager>()->Breed(), kDog);
        driver.Key("B");
        EXPECT_EQ(driver.Find<FestivalPetManager>()->Breed(), kDog + 1);
        driver.Tap(Vec2(0, 370));
        EXPECT_EQ(game.CurrentStep(), 0);

        for (int shots = 0; isInPlay(); driver.Wait()) {
            const FestivalTarget& plate = *game.Targets().at(Random::Range(0, 8));
            const std::optional<Vec2> aim = LeadShot(plate);
            if (!aim) continue;
            const int least = game.ShownScore() + plate.GetCalcScore();
            driver.Down(*aim);
            if (++shots == 2) driver.TourShot("Festival-aim");
            driver.Up();
            driver.Until([&] { return game.ShownScore() >= least || !isInPlay(); }, 150, "the plate to fall");
            driver.Wait(6);
            if (shots == 2) driver.TourShot("Festival-play");
            Rest(100);
            EXPECT_EQ(game.Targets().size(), 8u);
            EXPECT_LE(driver.All<FestivalBullet>().size(), 2u);
        }
        EXPECT_EQ(Ending(), eTimeUp);
    });
    EXPECT_GE(score, 100);
}

}  // namespace
}  // namespace fluffin
