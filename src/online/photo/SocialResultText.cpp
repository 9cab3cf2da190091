/*
 * Moves the message from below its resting place, through a pause there, to above it. Transparency
 * is derived from the distance to the resting place, so movement alone drives the fading.
 */
#include "online/photo/SocialResultText.h"

#include "frame/Controls.h"

namespace fluffin {
namespace {

constexpr float ST_DIST = 80;
/// Units a frame.
constexpr float ST_SPEED = 4;
constexpr float kStayTicks = 60;

}  // namespace

REGISTER_COMPONENT(SocialResultText);

void SocialResultText::OnCreate() {
    // The bound position is the resting place; later positions are worked out from it, so repeated
    // runs do not drift.
    BASE_POS = m_Text->Position();
    m_Text->SetAlpha(0);
}

void SocialResultText::StartAnimation() {
    // Resetting everything lets a new run start even while an earlier one is still on screen.
    m_Counter = 0;
    m_Text->SetAlpha(0);
    m_Text->SetPosition(BASE_POS - Vec2(0, ST_DIST));
    m_Sequence = Step::eArriving;
}

void SocialResultText::OnUpdate() {
    switch (m_Sequence) {
    case Step::eArriving:
        if (RiseTo(BASE_POS)) m_Sequence = Step::eStaying;
        break;
    case Step::eStaying:
        if (CountTicks(m_Counter, kStayTicks)) m_Sequence = Step::eLeaving;
        break;
    case Step::eLeaving:
        if (RiseTo(BASE_POS + Vec2(0, ST_DIST))) m_Sequence = Step::eIdle;
        break;
    case Step::eIdle:
        break;
    }
}

bool SocialResultText::RiseTo(Vec2 target) {
    const Vec2 position = MoveTowards(m_Text->Position(), target, ST_SPEED);
    m_Text->SetPosition(position);
    // Fully opaque at rest and clear at 80 units either way; 20 units off gives 1 - 20 / 80 =
    // 0.75.
    m_Text->SetAlpha(1 - std::abs(position.y - BASE_POS.y) / ST_DIST);
    // The exact comparison relies on MoveTowards ending on the target itself.
    return position == target;
}

}  // namespace fluffin
