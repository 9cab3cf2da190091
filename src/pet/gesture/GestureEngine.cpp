/*
 * Feeds the touches of one chosen finger into a stroke and publishes the verdict when that finger
 * lifts. The expiry check runs first in an update, so it cannot wipe a verdict given later in the
 * same update.
 */
#include "pet/gesture/GestureEngine.h"

#include "frame/Controls.h"
#include "frame/consts/ToInt.h"

namespace fluffin {
namespace {

constexpr float MEMORYS_LIMIT = 60;

}  // namespace

REGISTER_COMPONENT(GestureEngine);

void GestureEngine::Bind(Fields& fields) {
    BIND(m_FingerMode);
}

void GestureEngine::ResetJudge() {
    m_MemorysCount = 0;
    m_judgement = eJUDGE::eNONE;
}

void GestureEngine::OnUpdate() {
    if (CountTicks(m_MemorysCount, MEMORYS_LIMIT)) ResetJudge();
    if (Input::isBackReleased()) {
        m_judgement = eJUDGE::eNONE;
        // The last position stays, so a finger still down starts a new list of directions from
        // there.
        m_Stroke.ForgetDirections();
    }

    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, ToInt(m_FingerMode), &Touch::finger);
    if (touch == touches.end()) return;
    switch (touch->phase) {
    case TouchPhase::Began:
        m_judgement = eJUDGE::eNONE;
        m_Stroke = GestureStroke(touch->position);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        m_Stroke.AddPoint(touch->position);
        break;
    case TouchPhase::Ended:
        // The count also runs between strokes; restarting it gives the verdict its full 60 ticks.
        m_MemorysCount = 0;
        m_judgement = m_Stroke.Judge();
        break;
    }
}

}  // namespace fluffin
