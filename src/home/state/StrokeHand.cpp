/*
 * Moves the hand icon in a circle around the position it was created at.
 */
#include "home/state/StrokeHand.h"

#include "frame/Controls.h"

namespace fluffin {

REGISTER_COMPONENT(StrokeHand);

void StrokeHand::Bind(Fields& fields) {
    BIND(m_HandIcon);
    BIND_OPTIONAL(RAD_DIS, SPEEDRATE);
}

void StrokeHand::OnUpdate() {
    // The angle wraps at 360, so 358 plus 4 degrees gives 2.
    m_Count = Repeat(m_Count + Ticks() * SPEEDRATE, 360);
    m_HandIcon->SetPosition(m_basePos + Rotated({RAD_DIS, 0}, m_Count));
}

}  // namespace fluffin
