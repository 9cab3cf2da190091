/*
 * Turns the fields of each collider into a shape that can be tested. The 2D types leave a radius
 * or convex outlines in Collider2D, from which World2D builds Box2D fixtures, so nothing here
 * touches Box2D bodies. The 3D type works out its overlaps itself, in world space, when Physics
 * asks.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/World2D.h"
#include "platform/scene/Fields.h"

namespace fluffin {
namespace {

constexpr int kRingSegments = 32;

}  // namespace

REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(PolygonCollider);
REGISTER_COMPONENT(RingCollider);
REGISTER_COMPONENT(Collider3D);

void Collider::Bind(Fields& fields) {
    fields.Optional("trigger", m_isTrigger);
}

void Collider2D::Bind(Fields& fields) {
    Collider::Bind(fields);
    fields.Optional("offset, friction, bounciness", m_Offset, m_Friction, m_Bounciness);
}

void Collider2D::OnEnable() {
    World2D::Get().Add(*this);
}

void Collider2D::OnDisable() {
    World2D::Get().Remove(*this);
}

// The search starts at the collider's own object, so a body there wins over one on a parent. An
// empty result makes World2D hang the shape on a static body of its own.
Ref<Body> Collider2D::AttachedBody() const {
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        if (const Ref<Body> body = object->Get<Body>()) return body;
    }
    return {};
}

void CircleCollider::Bind(Fields& fields) {
    Collider2D::Bind(fields);
    fields.Require("radius", m_Radius);
}

void BoxCollider::Bind(Fields& fields) {
    Collider2D::Bind(fields);
    fields.Require("size", m_Size);
}

// The corners run anticlockwise from the lower left: a size of (4, 2) gives (-2, -1), (2, -1), (2,
// 1), (-2, 1).
void BoxCollider::OnLoaded() {
    const Vec2 half = m_Size / 2.f;
    m_Outlines = {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

void PolygonCollider::Bind(Fields& fields) {
    Collider2D::Bind(fields);
    fields.Require("points", m_Points);
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    m_Points = std::move(points);
    m_Outlines.clear();
    // Box2D takes only so many corners, so a larger polygon becomes a fan of smaller ones.
    constexpr size_t kRimCorners = b2_maxPolygonVertices - 1;
    // Every outline starts at point 0, and the stride is one less than the rim so that neighbours
    // share a corner and leave no gap. With a limit of 8, ten points give 0 to 7 and then 0, 7, 8,
    // 9. Fewer than three points give no outline.
    for (size_t first = 1; first + 1 < m_Points.size(); first += kRimCorners - 1) {
        std::vector<Vec2>& outline = m_Outlines.emplace_back(1, m_Points.front());
        outline.insert(outline.end(), m_Points.begin() + first,
                       m_Points.begin() + std::min(first + kRimCorners, m_Points.size()));
    }
}

void RingCollider::Bind(Fields& fields) {
    Collider2D::Bind(fields);
    fields.Require("innerRadius", m_InnerRadius);
    fields.Optional("thickness", m_Thickness);
}

void RingCollider::OnLoaded() {
    m_Outlines.clear();
    const float outerRadius = m_InnerRadius + m_Thickness;
    // A ring is not convex, so it is built from four-cornered pieces of 11.25 degrees each. Both
    // ends of a piece use the formula of its neighbour's end, so the pieces meet.
    for (int i = 0; i < kRingSegments; ++i) {
        const Vec2 from = Rotated({1, 0}, 360.f * i / kRingSegments);
        const Vec2 to = Rotated({1, 0}, 360.f * (i + 1) / kRingSegments);
        m_Outlines.push_back({from * m_InnerRadius, from * outerRadius, to * outerRadius, to * m_InnerRadius});
    }
}

void Collider3D::Bind(Fields& fields) {
    Collider::Bind(fields);
    fields.Optional("center, radius, size", m_Center, m_Radius, m_Size);
}

void Collider3D::OnEnable() {
    Physics::Add(*this);
}

// A sphere stays a sphere under uneven scale and takes the largest axis: radius 0.5 at scale (1,
// -3, 2) gives 1.5.
float Collider3D::WorldRadius() const {
    const Vec3 scale = glm::abs(Owner().Scale());
    return m_Radius * std::max({scale.x, scale.y, scale.z});
}

// Half the size of the upright box around the turned one. Half sizes (2, 1, 1) turned by 90
// degrees about z give (1, 2, 1).
Vec3 Collider3D::WorldHalfExtent() const {
    const glm::mat3 axes = glm::mat3_cast(Owner().Rotation());
    return glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) *
           glm::abs(m_Size * Owner().Scale() / 2.f);
}

// A box clamps in local space, which takes care of its rotation. A point inside it comes back
// unchanged, at distance 0.
Vec3 Collider3D::NearestPoint(Vec3 point) const {
    if (!isBox()) return MoveTowards(Owner().ToWorld(m_Center), point, WorldRadius());
    return Owner().ToWorld(glm::clamp(Owner().ToLocal(point), m_Center - m_Size / 2.f, m_Center + m_Size / 2.f));
}

// A sphere measures from its centre to the other shape: radii 1 and 2 with centres 3 apart leave a
// distance of 1, which still counts as touching. A box facing a sphere swaps the roles, and that
// call ends in the sphere branch.
bool Collider3D::Overlaps(const Collider3D& other) const {
    const Vec3 centre = Owner().ToWorld(m_Center);
    if (!isBox()) return glm::distance(centre, other.NearestPoint(centre)) <= WorldRadius();
    if (!other.isBox()) return other.Overlaps(*this);
    const Vec3 gap = glm::abs(other.Owner().ToWorld(other.m_Center) - centre);
    return glm::all(glm::lessThanEqual(gap, WorldHalfExtent() + other.WorldHalfExtent()));
}

std::vector<Ref<Collider2D>> OverlapCircle(Vec2 centre, float radius) {
    return World2D::Get().OverlapCircle(centre, radius);
}

}  // namespace fluffin
