/*
 * Drives the stage editors by taps and drags and reads back the text they write, then checks the
 * layouts that the stage builder makes. The editor tests go through the screen alone, so the
 * positions they tap must match the editor's layout.
 */
#include <gtest/gtest.h>
#include <set>

#include "drive/Driver.h"
#include "minigames/tools/ObjectBreakerO.h"
#include "platform/files/Storage.h"

namespace fluffin {
namespace {

constexpr Vec2 kWrite{-160, 340};
constexpr Vec2 kNextLevel{0, 340};
constexpr Vec2 kShift{160, 340};

TEST(StageEditor, WritesWhatWasPaintedOnItsLevels) {
    Driver driver({.settings = {.language = "en", .scene = "HongKongEditor"}});
    driver.Drag(20, {{-189, 240}, {-147, 240}});
    for (const Vec2 tap : {kNextLevel, kShift, {-189, 210}, kNextLevel, {189, -246}, kWrite}) driver.Tap(tap);
    driver.TourShot("StageEditor");
    // The drag paints its two ends on level 0, and each tap on the next level button raises the
    // level of what follows. Rows hold x, y and level in the order of painting.
    EXPECT_EQ(Storage::Read("Resources/MiniGameData/HongKong/test.txt"),
              "-189,240,0\n-147,240,0\n-189,210,1\n189,-246,2\n\n");
}

TEST(StageEditor, PaintsCardsOnASheetOfTheirSize) {
    Driver driver({.settings = {.language = "en", .scene = "PokeTwoEditor"}});
    for (const Vec2 tap : {Vec2(-196, 272), kShift, {196, -286}, kWrite}) driver.Tap(tap);
    driver.TourShot("StageEditor-cards");
    EXPECT_EQ(Storage::Read("Resources/MiniGameData/PokeTwo/test.txt"), "-196,272,0\n196,-286,0\n\n");
}

TEST(ObjectBreakerO, BuildsFullDealsWithNoTwoTilesInOnePlace) {
    for (int i = 0; i < 50; ++i) {
        std::set<std::tuple<float, float, int>> places;
        for (const auto& [position, level, home] : ObjectBreakerO().i_BUILD()) {
            // Tiles with the same x, y and level share one entry, so a doubled place would leave
            // fewer than 136.
            places.emplace(position.x, position.y, level);
            EXPECT_TRUE((Rect{-169, -321, 338, 482}.Contains(position)));
        }
        EXPECT_EQ(places.size(), 136u);
    }
}

}  // namespace
}  // namespace fluffin
