/*
 * Sets the pace of a chain by the place of its head: it speeds up to TOP_SPEED before 0.4 of the
 * path, cruises until 0.9 and then crawls. The count of vanished balls given to i_LevelCalc raises
 * the cruising and pulling speeds and the number of colours.
 */
#include "actiongames/rolling/LevelledChain.h"

#include <array>

#include "platform/core/Random.h"

namespace fluffin {
namespace {

constexpr float kSpacing = 0.0105f;
/// A new ball is linked straight to a rearmost ball that is no further in than this.
constexpr float kFeedReach = 4 * kSpacing;

constexpr float MOVE_SPEED = 0.0003f;
constexpr float TOP_SPEED = 0.003f;
constexpr float kCrawlSpeed = 0.4f * MOVE_SPEED;
constexpr float kSpeedPerLevel = 0.000075f;
constexpr float kAcceleration = 1.05f;  // Times a cruising speed, in each frame.
constexpr float kPullRate = 1.5f;

// Places of the head.
constexpr float kCruiseFrom = 0.4f;
constexpr float kCrawlFrom = 0.9f;

constexpr int kBallsPerLevel = 80;
constexpr int HURIWAKE_FIRST = 2;
constexpr int HURIWAKE_LIMIT = 5;
constexpr std::array kColorsByLevel = {HURIWAKE_FIRST, 3, 3, 4, 4, HURIWAKE_LIMIT};

}  // namespace

LevelledChain::LevelledChain() : BallChain(kSpacing, MOVE_SPEED) {
    i_LevelCalc(0);
}

void LevelledChain::i_LevelCalc(int vanishedBalls) {
    // 200 vanished balls give level 2, with 0.00015 more speed and 3 colours; from 400 on, the
    // last level holds.
    const int level = std::min<int>(vanishedBalls / kBallsPerLevel, kColorsByLevel.size() - 1);
    Add_TOPSPEED = level * kSpeedPerLevel;
    HuriwakeMax = kColorsByLevel.at(level);
}

void LevelledChain::Feed(Ref<PuzzLoopObject> view) {
    const bool isLinked = !Balls().empty() && Balls().back().position <= kFeedReach;
    // With the rear ball at 0.02, the new one is linked at 0.0095. If the rear is beyond 0.042, it
    // starts a segment of its own at 0, which is then the one that gets pushed.
    Append({Random::Range(0, ColorCount()), isLinked ? Balls().back().position - POINT_SPACE : 0, isLinked, view});
}

float LevelledChain::NextSpeed() const {
    const float head = Balls().front().position;
    if (head >= kCruiseFrom && head < kCrawlFrom) {
        const float cruise = MOVE_SPEED + Add_TOPSPEED;
        return Speed() >= cruise ? Slower(cruise, TOP_SPEED) : Faster(kAcceleration * cruise, TOP_SPEED);
    }
    // Equality counts here, or a chain already at the crawl would speed up again. A slower or
    // backward one goes on to Faster.
    if (head >= kCrawlFrom && Speed() >= kCrawlSpeed) return Slower(kCrawlSpeed, TOP_SPEED);
    return Faster(kAcceleration * MOVE_SPEED, TOP_SPEED);
}

float LevelledChain::PullSpeed() const {
    return kPullRate * (TOP_SPEED + Add_TOPSPEED);
}

float LevelledChain::SpeedAfterImpact(bool isInRearSegment) const {
    // The rear segment recoils at full speed. NextSpeed adds at least 0.000315 a frame, so one
    // impact rolls it back for ten frames at most.
    return isInRearSegment ? -TOP_SPEED : Speed();
}

}  // namespace fluffin
