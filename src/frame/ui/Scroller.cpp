/*
 * Turns pointer and wheel input into a scroll distance, frame by frame. A press enters `ePUSHING`,
 * where `Drag` moves the list; letting go leads through `Release` to a glide, a spring back or
 * rest. `m_ScroolLock` stays on until a press has moved far enough to count as a drag, and goes on
 * again in the next update that begins at rest.
 */
#include "frame/ui/Scroller.h"

#include "platform/input/Input.h"

namespace fluffin {
namespace {

constexpr float SCROOL_OVER_DOWN_LIMIT = -10;
constexpr float SCROOL_RUNOFF_OVER_LIMIT = 10;
constexpr int SCROOL_OVER_RETURN_FRAME = 5;
constexpr float SCROOL_NO_MOVE_LIMIT = 10;
constexpr float kSlowestGlide = 1;
/// About a row of a list.
constexpr float kWheelStep = 100;

}  // namespace

void Scroller::SetLimit(float limit) {
    ScroolOverLimit = std::max(limit, 0.0f);
    m_ScroolLock = true;
    m_scroolState = eSCROOL_STATE::eNONE;
}

bool Scroller::Update() {
    if (!isScrollable()) return false;
    const float before = ScroolDistance;
    switch (m_scroolState) {
    case eSCROOL_STATE::eNONE:
        m_ScroolLock = true;
        break;
    case eSCROOL_STATE::ePUSHING:
        if (Input::isReleased()) Release();
        // A new press is left out, because `m_TouchSpot` still belongs to the old one until it is
        // set below.
        if (Input::isHeld() && !Input::isPressed()) Drag();
        break;
    case eSCROOL_STATE::eRELEASE:
        Glide();
        break;
    case eSCROOL_STATE::eRANGE_OVER_RELEASE:
        SpringBack();
        break;
    }
    // Catching a glide leaves the lock off, so the list then follows without the 10-unit
    // threshold.
    if (Input::isPressed()) {
        m_TouchSpot = Input::Position();
        m_scroolState = eSCROOL_STATE::ePUSHING;
    }
    if (Input::Wheel() != 0 && m_scroolState != eSCROOL_STATE::ePUSHING) Turn(Input::Wheel());
    return ScroolDistance != before;
}

void Scroller::Drag() {
    const float moved = Input::Position().y - m_TouchSpot.y;
    // While locked, `m_TouchSpot` stays at the press, so small moves add up: 4 units and then 6
    // more unlock the list and move it by 10.
    if (std::abs(moved) >= SCROOL_NO_MOVE_LIMIT) m_ScroolLock = false;
    if (m_ScroolLock) return;
    ScroolDistance = Clamp(ScroolDistance + moved, SCROOL_OVER_DOWN_LIMIT, ScroolOverLimit + SCROOL_RUNOFF_OVER_LIMIT);
    m_TouchSpot = Input::Position();
}

void Scroller::Release() {
    if (m_ScroolLock) {
        m_scroolState = eSCROOL_STATE::eNONE;
    } else if (ScroolDistance < 0 || ScroolDistance >= ScroolOverLimit + SCROOL_RUNOFF_OVER_LIMIT) {
        // From -10 the step is 10 / 5 = 2, which reaches 0 in five frames.
        m_ScroolStep = (Clamp(ScroolDistance, 0, ScroolOverLimit) - ScroolDistance) / SCROOL_OVER_RETURN_FRAME;
        m_ScroolCount = 0;
        m_scroolState = eSCROOL_STATE::eRANGE_OVER_RELEASE;
    } else {
        // `Drag` renews `m_TouchSpot` as it moves the list, so this is the movement since the last
        // drag frame.
        m_ScroolStep = Input::Position().y - m_TouchSpot.y;
        m_scroolState = eSCROOL_STATE::eRELEASE;
    }
}

void Scroller::Turn(float notches) {
    ScroolDistance = Clamp(ScroolDistance + notches * kWheelStep, 0, ScroolOverLimit);
    m_scroolState = eSCROOL_STATE::eNONE;
}

void Scroller::Glide() {
    ScroolDistance = Clamp(ScroolDistance + m_ScroolStep, 0, ScroolOverLimit);
    m_ScroolStep /= m_Friction;
    const bool isAtEnd = ScroolDistance == 0 || ScroolDistance == ScroolOverLimit;
    if (isAtEnd || std::abs(m_ScroolStep) <= kSlowestGlide) m_scroolState = eSCROOL_STATE::eNONE;
}

void Scroller::SpringBack() {
    ScroolDistance += m_ScroolStep;
    if (++m_ScroolCount < SCROOL_OVER_RETURN_FRAME) return;
    // The step's sign tells which end was passed; setting that end outright drops any rounding
    // error.
    ScroolDistance = m_ScroolStep > 0 ? 0 : ScroolOverLimit;
    m_scroolState = eSCROOL_STATE::eNONE;
}

}  // namespace fluffin
