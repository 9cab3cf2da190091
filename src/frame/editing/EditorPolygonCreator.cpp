/*
 * Builds regular polygons from a radius and a corner count. OnValidate first limits the count,
 * then reshapes the linked collider if there is one, and last makes a new object if m_Create asks
 * for it.
 */
#include "frame/editing/EditorPolygonCreator.h"

#include <algorithm>
#include <utility>

#include "platform/Host.h"
#include "platform/physics/Collider.h"

namespace fluffin {
namespace {

constexpr int kFewestCorners = 3;
constexpr int kMostCorners = 100;
constexpr float kFullTurn = 360;

/// Counter-clockwise, ending straight above the centre.
std::vector<Vec2> RegularPolygon(int corners, float radius, Vec2 centre) {
    std::vector<Vec2> points;
    for (int corner = 1; corner <= corners; ++corner) {
        // Four corners are turned by 90, 180, 270 and 360 degrees, so they lie left, below, right
        // and above.
        points.push_back(centre + Rotated({0, radius}, kFullTurn * corner / corners));
    }
    return points;
}

}  // namespace

REGISTER_COMPONENT(EditorPolygonCreator);

void EditorPolygonCreator::Bind(Fields& fields) {
    BIND_OPTIONAL(m_Colyder, m_Radius, m_VertexCount, m_Create);
}

void EditorPolygonCreator::OnValidate() {
    m_VertexCount = std::clamp(m_VertexCount, kFewestCorners, kMostCorners);
    if (m_Colyder) m_Colyder->SetPoints(RegularPolygon(m_VertexCount, m_Radius, Owner().Position()));
    // Clears the request as it reads it, so one tick of m_Create makes one object.
    if (!std::exchange(m_Create, false)) return;

    const Ref<Object> polygon = Object::Create("New-PolygonCollider");
    polygon->SetPosition(Owner().Position());
    // The corners lie 0.5 from the object's own centre and the scale makes up the rest: for a
    // radius of 3 the scale is 6, and 0.5 * 6 = 3.
    polygon->SetScale({2 * m_Radius, 2 * m_Radius, 1});
    polygon->Add<PolygonCollider>()->SetPoints(RegularPolygon(m_VertexCount, 0.5f, Vec2(0)));
}

}  // namespace fluffin
