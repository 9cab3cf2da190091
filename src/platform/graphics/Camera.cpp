/*
 * Converts points between the world, the camera's viewport and the screen, and builds the matrix
 * for drawing. WorldToViewport and ViewportToWorld do the geometry, and the screen versions add
 * the viewport's place and the screen's size to them. These conversions and the projection rest on
 * HalfExtent, so they agree on what the camera sees.
 */
#include "platform/graphics/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/graphics/Screen.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Templates.h"

namespace fluffin {

REGISTER_COMPONENT(Camera);

void ReadField(Camera::LayerMask& field, const Value& value, Object&) {
    // The list replaces the whole mask; layers 0 and 2 give bits 5.
    field.bits = 0;
    for (const Value& layer : value.List()) field.bits |= 1u << Templates::ReadLayer(layer);
}

void Camera::Bind(Fields& fields) {
    fields.Optional("layers, depth, background, viewport", m_Layers, m_Depth, m_Background, m_Viewport);
    fields.Optional("orthographic, size, fieldOfView, near, far", m_isOrthographic, m_Size, m_FieldOfView, m_Near,
                    m_Far);
}

Rect Camera::Viewport() const {
    return m_Viewport == Rect{} ? Screen::VirtualViewport() : m_Viewport;
}

bool Camera::isDrawing(int layer) const {
    // The range check must come first, because shifting by a negative or too large number is
    // undefined.
    return layer >= 0 && layer <= Layer::kCanvas && (m_Layers.bits >> layer & 1);
}

void Camera::SetDrawing(int layer, bool isDrawn) {
    m_Layers.bits = isDrawn ? m_Layers.bits | 1u << layer : m_Layers.bits & ~(1u << layer);
}

Vec2 Camera::HalfExtent(float distance) const {
    const Vec2 pixels = Viewport().Size() * Screen::Size();
    // An orthographic view ignores the distance. With a field of view of 60 degrees, a distance of
    // 10 gives 10 * tan(30°), about 5.77.
    const float halfHeight = m_isOrthographic ? m_Size : distance * std::tan(m_FieldOfView / 2 * kRadiansPerDegree);
    return {halfHeight * pixels.x / pixels.y, halfHeight};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    // The conjugate of a unit quaternion is its inverse, so this turns the offset into the
    // camera's own axes.
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    const Vec2 extent = HalfExtent(seen.z);
    // In perspective the extent is 0 at distance 0; the centre stands in for a division by zero.
    return {extent.y == 0 ? Vec2(0.5f) : Vec2(seen) / extent / 2.f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Owner().Position() + Owner().Rotation() * Vec3((Vec2(point) * 2.f - 1.f) * HalfExtent(point.z), point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Rect viewport = Viewport();
    const Vec3 fraction = WorldToViewport(point);
    return {(Vec2(viewport.x, viewport.y) + Vec2(fraction) * viewport.Size()) * Screen::Size(), fraction.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Rect viewport = Viewport();
    return ViewportToWorld({(Vec2(point) / Screen::Size() - Vec2(viewport.x, viewport.y)) / viewport.Size(), point.z});
}

Vec2 Camera::WorldToVirtual(Vec3 point) const {
    return Screen::ToVirtual(WorldToScreen(point));
}

Mat4 Camera::ViewProjection() const {
    const Vec2 extent = HalfExtent(1);
    // Perspective needs only the ratio of the extent, in which the distance of 1 cancels out.
    const Mat4 projection =
        m_isOrthographic ? glm::orthoLH_NO(-extent.x, extent.x, -extent.y, extent.y, m_Near, m_Far)
                         : glm::perspectiveLH_NO(m_FieldOfView * kRadiansPerDegree, extent.x / extent.y, m_Near, m_Far);
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

}  // namespace fluffin
