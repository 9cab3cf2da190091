#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The warnings at the field's edges, where a snake is about to come in.
class SnakeAlert : public Component {
public:
    enum class Edge { eUp, eDown, eLeft, eRight, eMax };

    /// Slides that edge's sign level with the point and fades it in and out three times.
    Task Flash(Edge edge, Vec2 point);

private:
    void Bind(Fields& fields) override;

    std::array<Ref<Sprite>, static_cast<int>(Edge::eMax)> m_Signs;
};

}  // namespace fluffin
