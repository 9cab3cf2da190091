/*
 * Plays a hint in a loop: the hand swipes from right to left several times, then presses once in
 * the middle. `i_TutorialHandUpdate` must be called every frame and picks the step, while the
 * private methods set the sprite's position, alpha and scale. The first touch hides the hand for
 * the rest of this component's life.
 */
#include "home/tutorial/SwipeHint.h"

#include "frame/Controls.h"

namespace fluffin {
namespace {

constexpr int kSwipes = 3;
constexpr float kSwipeReach = 150;
constexpr float kSwipeTicks = 60;
constexpr float kAlphaAfterSwipe = 0.5f;
constexpr float kTicksAfterSwipe = 15;
constexpr float kRaisedScale = 1.25f;
// 1.25 * 0.75 = 0.9375, so the pressed hand ends slightly below its normal size.
constexpr float kPressedScale = kRaisedScale * 0.75f;
constexpr float kPressTicks = 30;
constexpr float kTicksAfterPress = 10;

}  // namespace

REGISTER_COMPONENT(SwipeHint);

void SwipeHint::i_TutorialHandUpdate() {
    // Latches: once set, it stays set after the finger is lifted.
    m_isFirstTouch |= Input::isPressed();
    Hand().SetVisible(!m_isFirstTouch);
    if (m_isFirstTouch) return;

    switch (m_tutorialSequence) {
    case Step::eStart:
        m_tutorialHandsCount = 0;
        StartSwipe();
        break;
    case Step::eSwiping:
        Swipe();
        break;
    case Step::eSwiped:
        if (!CountTicks(m_TutotrialCount, kTicksAfterSwipe)) break;
        // Counted before the test: 1 and 2 start another swipe, 3 goes on to the press.
        if (++m_tutorialHandsCount < kSwipes) return StartSwipe();
        GoTo(Step::eRaising);
        break;
    case Step::eRaising:
        StartPress();
        break;
    case Step::ePressing:
        Press();
        break;
    case Step::ePressed:
        if (CountTicks(m_TutotrialCount, kTicksAfterPress)) GoTo(Step::eStart);
        break;
    }
}

void SwipeHint::GoTo(Step step) {
    m_tutorialSequence = step;
    // The steps share this counter, so each must begin from zero.
    m_TutotrialCount = 0;
}

void SwipeHint::StartSwipe() {
    Hand().SetX(kSwipeReach);
    Hand().SetAlpha(1);
    Hand().SetScale(1);
    GoTo(Step::eSwiping);
}

void SwipeHint::Swipe() {
    // The result is kept until the hand is drawn, because `GoTo` zeroes the counter and would
    // throw the last frame back to the start. Halfway, at 30 of 60 ticks, x is 0 and alpha 0.75.
    const bool isOver = CountTicks(m_TutotrialCount, kSwipeTicks);
    Hand().SetX(Lerp(kSwipeReach, -kSwipeReach, m_TutotrialCount / kSwipeTicks));
    Hand().SetAlpha(Lerp(1, kAlphaAfterSwipe, m_TutotrialCount / kSwipeTicks));
    if (isOver) GoTo(Step::eSwiped);
}

void SwipeHint::StartPress() {
    Hand().SetX(0);
    Hand().SetAlpha(1);
    Hand().SetScale(kRaisedScale);
    GoTo(Step::ePressing);
}

void SwipeHint::Press() {
    const bool isOver = CountTicks(m_TutotrialCount, kPressTicks);
    Hand().SetScale(Lerp(kRaisedScale, kPressedScale, m_TutotrialCount / kPressTicks));
    if (isOver) GoTo(Step::ePressed);
}

}  // namespace fluffin
