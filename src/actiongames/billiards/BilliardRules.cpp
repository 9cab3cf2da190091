/*
 * Picks a rack, turns a drag into stroke power and counts the score, from arguments, constants and
 * a random draw, without state of its own.
 */
#include "actiongames/billiards/BilliardRules.h"

#include <array>

#include "platform/core/Random.h"

namespace fluffin {
namespace {

constexpr Vec2 kSmallTriangle[] = {{0, 120}, {19, 146}, {-19, 146}, {38, 172}, {0, 172}, {-38, 172}};
constexpr Vec2 kFlower[] = {{17, 131}, {-17, 131}, {33, 160}, {0, 160}, {-33, 160}, {17, 189}, {-17, 189}};
constexpr Vec2 kDiamond[] = {{0, 113},   {17, 141}, {-17, 141}, {33, 170}, {0, 170},
                             {-33, 170}, {17, 199}, {-17, 199}, {0, 229}};
constexpr Vec2 kLargeTriangle[] = {{0, 120},   {19, 146}, {-19, 146}, {38, 172},  {0, 172},
                                   {-38, 172}, {57, 198}, {19, 198},  {-19, 198}, {-57, 198}};
constexpr std::array<std::span<const Vec2>, 4> kRacks = {kSmallTriangle, kFlower, kDiamond, kLargeTriangle};
constexpr int kPlaysPerRack = 3;

constexpr float PULL_MAX_DISTANCE = 100;
constexpr float kLeastPower = 0.3f;
constexpr int kMostPoints = 99'999'999;

}  // namespace

int BilliardRules::InitializeGameLevel(int playCount) {
    // The upper bound is left out of the draw, which keeps Rack in range. Plays 0 to 2 can only
    // give rack 0; from 9 on all four can come up.
    return Random::Range(0, std::min<int>(playCount / kPlaysPerRack + 1, kRacks.size()));
}

std::span<const Vec2> BilliardRules::Rack(int level) {
    return kRacks.at(level);
}

float BilliardRules::Power(float pulled) {
    const float power = Clamp01(pulled / PULL_MAX_DISTANCE);
    // A pull of 29 gives 0, 30 gives 0.3, and 100 or more gives 1.
    return power < kLeastPower ? 0 : power;
}

int BilliardRules::Score(int pocketed, int reserve, int pointsPerBall) {
    // With 5 pocketed, a reserve of 1 and 10 points a ball: 10 * (5 - 2) = 30. More losses than
    // pocketed balls give 0, not a negative score.
    return Clamp(pointsPerBall * (pocketed - (kFullReserve - reserve)), 0, kMostPoints);
}

}  // namespace fluffin
