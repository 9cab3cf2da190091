/*
 * Runs a small state machine, one step per frame: a press leads to dragging, and letting go leads
 * to rest, a glide or a spring back. The lock tells a tap from a drag and closes again only in a
 * frame that begins at rest, so `isDragged` still holds in the frame of the release.
 */
#include "frame/ui/ListScroller.h"

#include <cmath>

#include "platform/input/Input.h"

namespace fluffin {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kOverpull = 10;
constexpr int kSpringFrames = 5;
constexpr float kSlowestGlide = 1;

}  // namespace

// Starts afresh with everything but the friction at its default, which also ends any touch or
// motion under way.
void ListScroller::Reset(float limit, float distance) {
    *this = ListScroller(m_Friction);
    ScroolOverLimit = limit;
    ScroolDistance = distance;
}

void ListScroller::Update() {
    if (ScroolOverLimit <= 0) return;
    switch (m_scroolState) {
    case eSCROOL_STATE::eNONE:
        m_ScroolLock = true;
        break;
    case eSCROOL_STATE::ePUSHING:
        if (Input::isReleased()) {
            LetGo();
        } else if (Input::isHeld() && !Input::isPressed()) {
            FollowFinger();
        }
        break;
    case eSCROOL_STATE::eRELEASE:
        Glide();
        break;
    case eSCROOL_STATE::eRANGE_OVER_RELEASE:
        SpringBack();
        break;
    }
    // Comes after the switch, so a press takes over from a glide or spring at once. The lock is
    // then still open, and the list follows without a threshold.
    if (Input::isPressed()) {
        m_TouchSpot = Input::Position().y;
        m_scroolState = eSCROOL_STATE::ePUSHING;
    }
}

void ListScroller::FollowFinger() {
    const float moved = Input::Position().y - m_TouchSpot;
    // The touch spot stays put while locked, so slow movement adds up: 4 units do nothing, but 12
    // from the press scroll by all 12.
    if (m_ScroolLock && std::abs(moved) < kDragThreshold) return;
    m_ScroolLock = false;
    ScroolDistance = Clamp(ScroolDistance + moved, -kOverpull, ScroolOverLimit + kOverpull);
    m_TouchSpot = Input::Position().y;
}

void ListScroller::LetGo() {
    if (m_ScroolLock) {
        m_scroolState = eSCROOL_STATE::eNONE;
    } else if (ScroolDistance < 0 || ScroolDistance >= ScroolOverLimit + kOverpull) {
        m_scroolState = eSCROOL_STATE::eRANGE_OVER_RELEASE;
        // Pulled to -10, the list returns by 2 units in each of 5 frames.
        m_ScroolStep = (Clamp(ScroolDistance, 0, ScroolOverLimit) - ScroolDistance) / kSpringFrames;
        m_ScroolCount = 0;
    } else {
        m_scroolState = eSCROOL_STATE::eRELEASE;
        m_ScroolStep = Input::Position().y - m_TouchSpot;
    }
}

void ListScroller::Glide() {
    ScroolDistance = Clamp(ScroolDistance + m_ScroolStep, 0, ScroolOverLimit);
    // With a friction of 2, a step of 8 moves the list by 8, 4 and 2, then stops as the step
    // reaches 1.
    m_ScroolStep /= m_Friction;
    const bool isAtEnd = ScroolDistance == 0 || ScroolDistance == ScroolOverLimit;
    if (isAtEnd || std::abs(m_ScroolStep) <= kSlowestGlide) m_scroolState = eSCROOL_STATE::eNONE;
}

void ListScroller::SpringBack() {
    ScroolDistance += m_ScroolStep;
    if (++m_ScroolCount >= kSpringFrames) m_scroolState = eSCROOL_STATE::eNONE;
}

}  // namespace fluffin
