#pragma once

#include "platform/core/Math.h"

namespace fluffin {

/// Drag scrolling of a vertical list: it follows the finger, glides on after a flick and springs back from its ends.
/// The wheel scrolls it too.
///
///     if (m_Scroller.Update()) PlaceItems(m_Scroller.Distance());
///     if (m_ScroolBar) m_ScroolBar->SetGripPosition(m_Scroller.Fraction());
class Scroller {
public:
    /// What a glide's speed is divided by in every frame.
    static constexpr float kLongGlide = 1.01f;
    static constexpr float kShortGlide = 1.04f;

    explicit Scroller(float friction = kLongGlide) : m_Friction(friction) {}

    /// One frame, by the pointer. True when the list has moved.
    bool Update();

    /// How far the list is moved up; 0 at its top.
    float Distance() const { return ScroolDistance; }
    void SetDistance(float distance) { ScroolDistance = distance; }
    /// The largest distance at rest. With 0 or less the list does not scroll.
    float Limit() const { return ScroolOverLimit; }
    /// Also ends a drag. The distance stays as it is.
    void SetLimit(float limit);
    bool isScrollable() const { return ScroolOverLimit > 0; }
    /// The place for the grip of a scroll bar, 0 to 1.
    float Fraction() const { return isScrollable() ? Clamp01(ScroolDistance / ScroolOverLimit) : 0; }
    /// True from the start of a drag until the list rests again. The list's buttons ignore touches meanwhile.
    bool isDragging() const { return !m_ScroolLock; }

private:
    enum class eSCROOL_STATE { eNONE, ePUSHING, eRELEASE, eRANGE_OVER_RELEASE };

    void Drag();
    void Release();
    /// The wheel moves the list at once and ends a glide.
    void Turn(float notches);
    void Glide();
    void SpringBack();

    float m_Friction;
    eSCROOL_STATE m_scroolState = eSCROOL_STATE::eNONE;
    Vec2 m_TouchSpot{0};
    float ScroolDistance = 0;
    float ScroolOverLimit = 0;
    float m_ScroolStep = 0;
    int m_ScroolCount = 0;
    bool m_ScroolLock = true;
};

}  // namespace fluffin
