/*
 * Carries a cup along its move, if it has one, and keeps the shadow below it.
 */
#include "actiongames/cups/MyCup.h"

#include "frame/Controls.h"

namespace fluffin {
namespace {

constexpr float kProgressPerTick = 2;
constexpr Vec2 kShadowOffset{0, -60};

}  // namespace

void MyCup::SetVisible(bool isVisible) {
    m_Cup->SetVisible(isVisible);
    m_CupShadow->SetVisible(isVisible);
}

void MyCup::SetCupPosition(Vec2 position) {
    m_Move.reset();
    m_Cup->SetPosition(position);
    // With the move dropped, this only brings the shadow along.
    ExecUpdate();
}

void MyCup::ExecUpdate() {
    if (m_Move) {
        m_Move->progress += kProgressPerTick * Ticks();
        m_Cup->SetPosition(m_Move->Position());
        // Dropped after the position is set, so the cup rests exactly on its target.
        if (m_Move->isOver()) m_Move.reset();
    }
    m_CupShadow->SetPosition(m_Cup->Position() + kShadowOffset);
}

}  // namespace fluffin
