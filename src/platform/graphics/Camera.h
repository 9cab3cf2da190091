#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"

namespace fluffin {

struct Value;

/// Draws its layers into a part of the screen, looking along its object's +z. Lower depths draw first.
///
/// Template fields: layers (a list), depth, orthographic, size, fieldOfView, near, far, background, viewport.
/// The viewport is the virtual screen unless it is set. A 2D camera is orthographic with size 400.
class Camera : public Component {
public:
    bool isOrthographic() const { return m_isOrthographic; }
    void SetOrthographic(bool isOrthographic) { m_isOrthographic = isOrthographic; }
    /// Half the height of an orthographic view.
    float OrthographicSize() const { return m_Size; }
    void SetOrthographicSize(float halfHeight) { m_Size = halfHeight; }
    /// Vertical, in degrees.
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }

    /// In fractions of the screen, from the bottom left.
    Rect Viewport() const;
    void SetViewport(Rect viewport) { m_Viewport = viewport; }
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    bool isDrawing(int layer) const;
    void SetDrawing(int layer, bool isDrawn);
    /// It fills its viewport with this first, unless the alpha is 0.
    Color Background() const { return m_Background; }
    void SetBackground(Color color) { m_Background = color; }

    /// In viewport and screen points, z is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Where a world point appears on the virtual screen.
    Vec2 WorldToVirtual(Vec3 point) const;

    Mat4 ViewProjection() const;

private:
    void Bind(Fields& fields) override;
    /// Half the width and height of what it sees at a distance.
    Vec2 HalfExtent(float distance) const;

    struct LayerMask {
        uint32_t bits = 0;
    };
    friend void ReadField(LayerMask& field, const Value& value, Object& owner);

    LayerMask m_Layers;
    float m_Depth = 0;
    bool m_isOrthographic = false;
    float m_Size = 5;
    float m_FieldOfView = 60;
    float m_Near = 0.3f;
    float m_Far = 1000;
    Color m_Background{0, 0, 0, 0};
    Rect m_Viewport;
};

}  // namespace fluffin
