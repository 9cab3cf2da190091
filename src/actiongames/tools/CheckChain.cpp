/*
 * Feeds balls in at the tail of a chain and answers for its pace and colours. A fed ball queues
 * behind the last one if that is still near the start, and otherwise enters at 0.
 */
#include "actiongames/tools/CheckChain.h"

#include "platform/core/Random.h"

namespace fluffin {
namespace {

constexpr float kSpacing = 0.012f;
constexpr float kFeedReach = 2 * kSpacing;

constexpr float MOVE_SPEED = 0.00025f;
constexpr float TOP_SPEED = 0.0025f;
constexpr float kAcceleration = 1.05f * MOVE_SPEED;
constexpr float kPullSpeed = 1.5f * TOP_SPEED;
constexpr float kCruiseFrom = 0.4f;

constexpr int kRepeatsBeforeRedraw = 2;

}  // namespace

CheckChain::CheckChain() : BallChain(kSpacing, MOVE_SPEED) {}

void CheckChain::Feed(Ref<PuzzLoopObject> view) {
    const bool isClose = !Balls().empty() && Balls().back().position <= kFeedReach;
    Append({DrawColor(), isClose ? Balls().back().position - POINT_SPACE : 0, false, view});
}

void CheckChain::LineUp(const std::vector<Ref<PuzzLoopObject>>& views) {
    // Three views land at 3, 2 and 1 times POINT_SPACE, and only the first has no link.
    for (size_t i = 0; i < views.size(); ++i) {
        Append({.position = (views.size() - i) * POINT_SPACE, .isLinked = i > 0, .view = views.at(i)});
    }
}

float CheckChain::NextSpeed() const {
    const bool isCruising =
        Balls().at(GetMostFrontObject(LastIndex())).position >= kCruiseFrom && Speed() >= MOVE_SPEED;
    return isCruising ? Slower(MOVE_SPEED, TOP_SPEED) : Faster(kAcceleration, TOP_SPEED);
}

float CheckChain::PullSpeed() const {
    return kPullSpeed;
}

float CheckChain::SpeedAfterImpact(bool /*isInRearSegment*/) const {
    return -TOP_SPEED;
}

int CheckChain::DrawColor() {
    int color = Random::Range(0, HuriwakeMax);
    // Only a repeat raises the count, and a different colour drawn in between does not reset it.
    // If the redraw gives the same colour again, the count stays, so the next repeat is redrawn
    // too.
    if (color == prevtype && ++count >= kRepeatsBeforeRedraw) {
        color = Random::Range(0, HuriwakeMax);
        if (color != prevtype) count = 0;
    }
    prevtype = color;
    return color;
}

}  // namespace fluffin
