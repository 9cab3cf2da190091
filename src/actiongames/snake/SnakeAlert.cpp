/*
 * Shows one edge's sign as a task that runs over many frames, first moving it along its edge to
 * the given point.
 */
#include "actiongames/snake/SnakeAlert.h"

namespace fluffin {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr int kFades = 6;

}  // namespace

REGISTER_COMPONENT(SnakeAlert);

Task SnakeAlert::Flash(Edge edge, Vec2 point) {
    const Ref<Sprite> sign = m_Signs.at(static_cast<int>(edge));
    if (edge == Edge::eUp || edge == Edge::eDown) {
        sign->SetX(point.x);
    } else {
        sign->SetY(point.y);
    }

    sign->SetVisible(true);
    float time = 0;
    for (int fades = 0; fades < kFades;) {
        time += fades % 2 == 0 ? kFrameTime : -kFrameTime;
        sign->SetAlpha(Clamp01(time / kFadeSeconds));
        // Time swings between 0 and kFadeSeconds, and passing either end turns it round. Even
        // fades rise and odd ones fall, so the sixth ends transparent.
        if (time < 0 || time > kFadeSeconds) ++fades;
        co_await NextFrame();
    }
    sign->SetVisible(false);
}

void SnakeAlert::Bind(Fields& fields) {
    BIND(m_Signs);
}

}  // namespace fluffin
