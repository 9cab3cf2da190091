#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace fluffin {

/// For laying out a scene: shows the corners of its object's polygon collider as a list that can be edited.
class EditerPolygonEdit : public Component {
public:
    /// Call it after changing `m_Vertexs`, or the next frame undoes the change.
    void OnValidate();

    std::vector<Vec2> m_Vertexs;

private:
    void OnCreate() override { ReadCollider(); }
    void OnUpdate() override { ReadCollider(); }
    void ReadCollider();
};

}  // namespace fluffin
