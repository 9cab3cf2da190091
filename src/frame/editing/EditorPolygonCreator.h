#pragma once

#include "platform/scene/Component.h"

namespace fluffin {

class PolygonCollider;

/// For laying out a scene: makes regular polygon colliders around its object.
class EditorPolygonCreator : public Component {
public:
    /// Call it after changing a field.
    void OnValidate();

    /// If there is one, it takes the polygon's shape.
    Ref<PolygonCollider> m_Colyder;
    float m_Radius = 1;
    int m_VertexCount = 3;
    /// Asks, once, for a new object with such a collider.
    bool m_Create = false;

private:
    void Bind(Fields& fields) override;
};

}  // namespace fluffin
