/*
 * Draws a route as copies of one base arrow, each halfway between two neighbouring points, and
 * keeps them so that they can fade together.
 */
#include "home/tutorial/TutorialRootArrow.h"

#include <cmath>

namespace fluffin {
namespace {

constexpr int LAST_ARROW_FRAME_INDEX = 4;
constexpr float kTurnFromUpToRight = 270;

}  // namespace

REGISTER_COMPONENT(TutorialRootArrow);

void TutorialRootArrow::SetUpperArrows(const std::vector<Ref<Sprite>>& route) {
    for (size_t i = 1; i < route.size(); ++i) {
        const Vec2 from = route.at(i - 1)->Position();
        const Vec2 way = route.at(i)->Position() - from;
        const Ref<Sprite> arrow = Spawn(m_ArrowBase, m_ArrowBase->Owner().Parent());
        arrow->SetPosition(from + way / 2.f);
        // A way along +x has the angle 0 and is turned by 270 degrees; one along +y gets 90 + 270,
        // a full turn.
        arrow->SetRotation(std::atan2(way.y, way.x) * kDegreesPerRadian + kTurnFromUpToRight);
        if (i + 1 == route.size()) arrow->SetFrame(LAST_ARROW_FRAME_INDEX);
        m_TutorialRootArrowWindow.push_back(arrow);
    }
}

void TutorialRootArrow::SetArrowsAlpha(float alpha) {
    for (const Ref<Sprite>& arrow : m_TutorialRootArrowWindow) arrow->SetAlpha(alpha);
}

}  // namespace fluffin
