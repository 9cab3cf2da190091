/*
 * Plays the snake game through a driver that touches, waits and looks things up as a player would.
 * The tests steer by finding a pellet in world units and scaling it by kSnakeScale into a touch
 * position, frame after frame. Rivals are destroyed on the way wherever a chance crash would spoil
 * what is being measured. The last test needs no fixture and runs a scene of its own until it
 * reports that it is clear.
 */
#include "actiongames/ActionGame.h"
#include "actiongames/snake/EnergyManager.h"
#include "actiongames/snake/SnakeGame.h"
#include "actiongames/snake/SnakeGameManager.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;

constexpr float kSnakeScale = 62.5f;

/// A point given from the head, which looks along +x.
Vec2 Ahead(const SnakeHead& head, Vec2 offset) {
    // The sprite's rotation turns the offset along with the snake, so {0, 1} is one unit to its
    // side whichever way it looks.
    return head.Position() + Rotated(offset, head.Get<Sprite>()->Rotation());
}

/// Leaves out pellets inside the snake's turning circles, which it would orbit for ever.
Vec2 NearestPellet(const SnakeHead& head) {
    // When no pellet qualifies, this far point is returned and the snake heads for the upper right
    // until one does.
    Vec2 nearest(100);
    for (const Ref<Energy>& pellet : EnergyManager::Instance->Pellets()) {
        const Vec2 position = pellet->Owner().Position();
        // Each circle is tested round a centre one unit to the side. A pellet 0.5 from that centre
        // is passed over until the snake has moved on.
        const auto isCircled = [&](float side) { return glm::distance(position, Ahead(head, {0, side})) < 0.6f; };
        if (pellet->isEaten() || isCircled(1) || isCircled(-1)) continue;
        if (glm::distance(position, head.Position()) < glm::distance(nearest, head.Position())) nearest = position;
    }
    return nearest;
}

class SnakeGames : public ActionGame {
protected:
    SnakeGameManager& World() const { return *driver.Find<SnakeGameManager>(); }
    void RemoveRivals() {
        for (const Ref<SnakeEnemy>& rival : driver.All<SnakeEnemy>()) rival->Destroy();
    }
};

TEST_F(SnakeGames, TheSnakeEatsAndGrowsUntilTheTimeIsUp) {
    const int score = PlayThrough<SnakeGame>(eSnakeGame, [&](SnakeGame&) {
        const SnakeHead& head = *World().PlayerHead();
        driver.Down({0, 0});
        while (isInPlay()) {
            RemoveRivals();
            driver.Move(NearestPellet(head) * kSnakeScale);
            if (head.Score() < 21) {
                // A score of 5 means 3 body parts, 6 means 4, and 13 to 20 mean 5. From 21 on the
                // length is left unchecked.
                ASSERT_EQ(head.BodyCount(), 3 + (head.Score() >= 6) + (head.Score() >= 13));
            }
        }
        driver.Up();
        EXPECT_EQ(Ending(), eTimeUp);
    });
    EXPECT_GE(score, 130);
}

TEST_F(SnakeGames, AHeadOnCrashKillsBothAndTheScoreOutlivesTheSnake) {
    Start(eSnakeGame);
    const Ref<SnakeHead> head = World().PlayerHead();
    driver.Down({0, 0});
    for (int frame = 0; frame < 330; ++frame) driver.Move(NearestPellet(*head) * kSnakeScale);
    driver.TourShot("SnakeGame-play");
    driver.Up();
    RemoveRivals();

    // Two rivals on one spot don't harm each other.
    const Vec2 farOff(head->Position().x > 0 ? -3 : 3, head->Position().y > 0 ? -5 : 4);
    const Ref<SnakeEnemy> rival = World().CreateEnemy(farOff);
    const Ref<SnakeEnemy> twin = World().CreateEnemy(farOff);
    driver.Wait(5);
    EXPECT_FALSE(rival->Head().isDying());

    twin->Destroy();
    const auto countPellets = [] {
        return std::ranges::count(EnergyManager::Instance->Pellets(), false, &Energy::isEaten);
    };
    // Counted after the twin is gone and before the crash, so that the difference comes from the
    // crash.
    const auto pellets = countPellets();
    // Placed along the head's own direction, so that the two meet head-on wherever the snake
    // happens to look.
    rival->Head().Owner().SetPosition(Ahead(*head, {0.45f, 0}));
    driver.Wait(3);
    EXPECT_TRUE(head->isDying());
    EXPECT_TRUE(rival->Head().isDying());
    EXPECT_EQ(countPellets(), pellets + 8);
    // Read while the head still exists: its Ref is empty once the result is there.
    const int score = head->Score() * 10;
    // With a score of 0 the comparisons below would prove nothing.
    EXPECT_GT(score, 0);
    EXPECT_EQ(Ending(), eGameOver);
    EXPECT_EQ(AwaitResult(), score);
    EXPECT_FALSE(head);
    EXPECT_EQ(Game().ShownScore(), score);
}

TEST_F(SnakeGames, EveryPelletLiesWhereTheHeadCanGo) {
    Start(eSnakeGame);
    const SnakeHead& head = *World().PlayerHead();
    Vec2 low(0);
    Vec2 high(0);
    // Two opposite corners are enough, since the bounds are kept for x and y apart: one touch
    // pulls both down, the other both up.
    for (const Vec2 corner : {Vec2(-240, -400), Vec2(240, 400)}) {
        driver.Down(corner);
        for (int frame = 0; frame < 300; ++frame) {
            RemoveRivals();
            driver.Wait();
            low = glm::min(low, head.Position());
            high = glm::max(high, head.Position());
        }
        driver.Up();
    }
    ASSERT_FALSE(head.isDying());

    for (int draw = 0; draw < 2000; ++draw) {
        const Vec2 pellet = Energy::RandomPosition();
        ASSERT_TRUE(glm::all(glm::lessThanEqual(low, pellet)) && glm::all(glm::lessThanEqual(pellet, high)))
            << pellet.x << ", " << pellet.y << " lies beyond " << low.x << ", " << low.y << " .. " << high.x << ", "
            << high.y;
    }
}

TEST(SnakeScene, CallsFiveRivalsAndClearsAfterAMinute) {
    Driver driver({.settings = {.scene = "Scenes/SnakeTest"}});
    driver.Until([&] { return bool(driver.Find<SnakeEnemy>()); }, 130, "the first rival");
    EXPECT_TRUE(driver.FindText("58."));

    bool isClear = false;
    driver.Find<SnakeGameManager>()->onGameClear.AddListener([&] { isClear = true; });
    int rivals = 0;
    for (int frame = 0; frame < 3600 && !isClear; ++frame, driver.Wait()) {
        for (const Ref<SnakeEnemy>& rival : driver.All<SnakeEnemy>()) {
            // A rival is destroyed as it is counted, so the next frame doesn't count it again.
            rival->Destroy();
            ++rivals;
        }
    }
    EXPECT_TRUE(isClear);
    EXPECT_EQ(rivals, 5);
}

}  // namespace
}  // namespace fluffin
