/*
 * Drives the particle effects through a running scene and counts what is left of them. Each test
 * creates effects through the shared manager, lets whole frames pass in the driver, and then reads
 * the live effects back as the children of one scene object.
 */
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "frame/ParticleManager.h"
#include "frame/consts/ToInt.h"
#include "platform/core/Math.h"

namespace fluffin {
namespace {

using ePaticle = ParticleManager::ePaticle;

class Particles : public testing::Test {
protected:
    Particles() { particles.Initialize("Effect/Particles"); }

    static std::vector<Vec3> Alive() {
        std::vector<Vec3> positions;
        for (const Object* effect : Object::FindInScene("-Particles")->Children()) {
            positions.push_back(effect->Position());
        }
        return positions;
    }

    // Rounds up to whole frames and adds one, so an effect that is due to end within the given
    // time has ended.
    void WaitSeconds(float seconds) { game.Wait(static_cast<int>(std::ceil(seconds / kFrameTime)) + 1); }

    // Declared before particles, so the game exists when the manager is fetched and initialized.
    Driver game{{.settings{.language = "en", .scene = "Widgets/Dim"}}};
    ParticleManager& particles = ParticleManager::GetInstance();
};

TEST_F(Particles, EachKindLivesItsOwnTime) {
    struct Kind {
        ePaticle kind;
        float seconds;
    };
    for (const auto [kind, seconds] :
         {Kind{ePaticle::FireWork, 4}, Kind{ePaticle::SoapBubbles, 1}, Kind{ePaticle::Sparks, 0.65f},
          Kind{ePaticle::Shockwave, 0.8f}, Kind{ePaticle::Happiness, 60}}) {
        SCOPED_TRACE(ToInt(kind));
        particles.Create(kind, {10, 20});
        EXPECT_EQ(Alive(), std::vector{Vec3(10, 20, ParticleManager::DEFAULT_DEPTH)});
        WaitSeconds(seconds - 0.1f);
        EXPECT_EQ(Alive().size(), 1u);
        WaitSeconds(0.1f);
        EXPECT_TRUE(Alive().empty());
    }
}

TEST_F(Particles, OnlyTheLastCreatedCanBeTakenBackEarly) {
    particles.Create(ePaticle::Shockwave, {10, 20});
    particles.Create(ePaticle::Happiness, {0, 0}, 0);
    particles.DestrtoyLastCreateObject();
    game.Wait();
    EXPECT_EQ(Alive(), std::vector{Vec3(10, 20, ParticleManager::DEFAULT_DEPTH)});

    WaitSeconds(0.8f);
    // By now both effects are gone, one taken back and one run out, so this call finds nothing to
    // remove.
    particles.DestrtoyLastCreateObject();
    game.Wait();
    EXPECT_TRUE(Alive().empty());
}

}  // namespace
}  // namespace fluffin
