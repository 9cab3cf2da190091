/*
 * Animates a window by moving one rate between 0 and 1 and applying it to the sprite's scale and
 * visibility.
 */
#include "home/tutorial/TimedWindow.h"

#include "frame/Controls.h"

namespace fluffin {
namespace {

constexpr float kRatePerFrame = Ticks() / 5;

}  // namespace

REGISTER_COMPONENT(TimedWindow);

bool TimedWindow::Open() {
    Resize(m_Rate + kRatePerFrame);
    return m_Rate == 1;
}

bool TimedWindow::Close() {
    Resize(m_Rate - kRatePerFrame);
    return m_Rate == 0;
}

void TimedWindow::Resize(float rate) {
    // The clamp makes both ends exact, so `Open` and `Close` can compare with `==`. Reversing
    // midway carries on from the present rate.
    m_Rate = Clamp01(rate);
    Get<Sprite>()->SetScale(m_Rate);
    Get<Sprite>()->SetVisible(m_Rate > 0);
}

}  // namespace fluffin
