#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace fluffin {

enum class eJUDGE {
    eNONE,
    eSLIDE_DOWN,
    eSLIDE_UP,
    eSLIDE_RIGHT,
    eSLIDE_LEFT,
    eSLIDE_LEFT_RIGHT,
    eSLIDE_CIRCLE,
    eSLIDE_DOWBLE_CIRCLE,
    eSLIDE_REVERSE_HURF_CIRCLE,
    eSLIDE_V_SLIDE,
    eSLIDE_UP_DOWN,
};

enum class eVectorAngle { eLeft, eRight, eUp, eDown };

/// One finger's stroke, reduced to its changes of direction. Lengths and speeds play no part.
class GestureStroke {
public:
    explicit GestureStroke(Vec2 start = Vec2(0)) : PrevPos(start) {}

    void AddPoint(Vec2 point);
    void ForgetDirections() { m_VectorAngles.clear(); }
    eJUDGE Judge() const;

private:
    Vec2 PrevPos;
    std::vector<eVectorAngle> m_VectorAngles;
};

}  // namespace fluffin
