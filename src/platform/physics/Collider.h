#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace fluffin {

class Body;

/// A shape in the units of its object's template, which scales with the object. Without a body it stands still.
/// A trigger stops nothing and only reports overlaps, of which one side must have a body. Template field: trigger.
class Collider : public Component {
public:
    bool isTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger) { m_isTrigger = isTrigger; }

protected:
    void Bind(Fields& fields) override;

private:
    bool m_isTrigger = false;
};

/// Template fields: offset, friction, bounciness.
class Collider2D : public Collider {
public:
    /// The body on its object or on the nearest parent that has one.
    Ref<Body> AttachedBody() const;

protected:
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// A circle when the radius is above 0; otherwise convex outlines.
    float m_Radius = 0;
    std::vector<std::vector<Vec2>> m_Outlines;

private:
    friend class World2D;

    Vec2 m_Offset{0};
    float m_Friction = 0.4f;
    float m_Bounciness = 0;
};

/// Template field: radius.
class CircleCollider : public Collider2D {
public:
    CircleCollider() { m_Radius = 0.5f; }

    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }

private:
    void Bind(Fields& fields) override;
};

/// Template field: size.
class BoxCollider : public Collider2D {
private:
    void Bind(Fields& fields) override;
    void OnLoaded() override;

    Vec2 m_Size{0};
};

/// A convex polygon. Template field: points.
class PolygonCollider : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vec2> points);

private:
    void Bind(Fields& fields) override;
    void OnLoaded() override { SetPoints(m_Points); }

    std::vector<Vec2> m_Points;
};

/// A round wall that keeps bodies inside it. Template fields: innerRadius, thickness.
class RingCollider : public Collider2D {
private:
    void Bind(Fields& fields) override;
    void OnLoaded() override;

    float m_InnerRadius = 0;
    float m_Thickness = 32;
};

/// A sphere or a box for the 3D triggers. Template fields: center, and radius or size.
class Collider3D : public Collider {
public:
    void SetCenter(Vec3 center) { m_Center = center; }
    Vec3 Center() const { return m_Center; }
    /// Two boxes are compared by their bounds in the world.
    bool Overlaps(const Collider3D& other) const;

private:
    void Bind(Fields& fields) override;
    void OnEnable() override;
    bool isBox() const { return m_Size != Vec3(0); }
    float WorldRadius() const;
    Vec3 WorldHalfExtent() const;
    Vec3 NearestPoint(Vec3 point) const;

    Vec3 m_Center{0};
    float m_Radius = 0.5f;
    Vec3 m_Size{0};
};

/// Every 2D collider whose shape overlaps the circle.
std::vector<Ref<Collider2D>> OverlapCircle(Vec2 centre, float radius);

}  // namespace fluffin
