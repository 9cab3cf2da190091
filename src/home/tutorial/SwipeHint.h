#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The hand over the turntable: it swipes three times and taps once, until the player touches the screen.
class SwipeHint : public Component {
public:
    /// One frame of it.
    void i_TutorialHandUpdate();

private:
    enum class Step { eStart = 0, eSwiping = 5, eSwiped = 10, eRaising = 15, ePressing = 20, ePressed = 25 };

    Sprite& Hand() const { return *Get<Sprite>(); }
    void GoTo(Step step);
    void StartSwipe();
    void Swipe();
    void StartPress();
    void Press();

    Step m_tutorialSequence = Step::eStart;
    float m_TutotrialCount = 0;
    int m_tutorialHandsCount = 0;
    bool m_isFirstTouch = false;
};

}  // namespace fluffin
