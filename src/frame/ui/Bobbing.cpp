/*
 * Moves its owner each frame by sines of one shared phase, measured from the position found at
 * creation, so that no drift builds up.
 */
#include "frame/ui/Bobbing.h"

namespace fluffin {

REGISTER_COMPONENT(Bobbing);

void Bobbing::Bind(Fields& fields) {
    BIND_OPTIONAL(m_Seconds, m_Phase, m_Rise, m_Sway, m_Breath);
}

void Bobbing::OnCreate() {
    m_Home = Owner().LocalPosition();
}

void Bobbing::OnUpdate() {
    m_Phase = Repeat(m_Phase + kFrameTime / m_Seconds, 1);
    const float swing = SinDegrees(m_Phase * 360);
    // Twice the swing's rate: two breaths for each sway.
    const float breath = SinDegrees(m_Phase * 720);
    Owner().SetLocalPosition(m_Home + Vec3(0, m_Rise * swing, 0));
    Owner().SetLocalAngles({0, 0, m_Sway * swing});
    Owner().SetLocalScale({1, 1 + m_Breath * breath, 1});
}

}  // namespace fluffin
