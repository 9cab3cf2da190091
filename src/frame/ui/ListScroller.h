#pragma once

namespace fluffin {

/// The offset of a list that the finger drags up and down. It glides on after a flick and springs back from its ends.
class ListScroller {
public:
    /// A glide's speed is divided by `friction` in every frame.
    explicit ListScroller(float friction) : m_Friction(friction) {}

    /// Comes to rest at `distance`. A `limit` of 0 does not scroll at all.
    void Reset(float limit, float distance = 0);
    /// One frame of input and motion.
    void Update();

    /// How far the list has moved up; up to 10 units beyond either end while it is pulled.
    float Distance() const { return ScroolDistance; }
    /// For a scroll bar: 0 at the top, 1 at the bottom.
    float Fraction() const { return ScroolOverLimit > 0 ? ScroolDistance / ScroolOverLimit : 0; }
    /// True from the moment a touch has moved far enough to scroll, so that its release is no tap.
    bool isDragged() const { return !m_ScroolLock; }

private:
    enum class eSCROOL_STATE { eNONE, ePUSHING, eRELEASE, eRANGE_OVER_RELEASE };

    void FollowFinger();
    void LetGo();
    void Glide();
    void SpringBack();

    float m_Friction;
    eSCROOL_STATE m_scroolState = eSCROOL_STATE::eNONE;
    float m_TouchSpot = 0;
    float ScroolDistance = 0;
    float ScroolOverLimit = 0;
    float m_ScroolStep = 0;  ///< Units per frame.
    int m_ScroolCount = 0;   ///< Frames of the spring so far.
    bool m_ScroolLock = true;
};

}  // namespace fluffin
