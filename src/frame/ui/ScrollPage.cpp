/*
 * Slides a tall window between its starting place and the point where its lower edge meets the
 * screen's, by dragging or by the wheel.
 */
#include "frame/ui/ScrollPage.h"

#include "platform/Host.h"

namespace fluffin {
namespace {

constexpr float kScreenBottom = -kVirtualSize.y / 2;
/// About a line of the page's text.
constexpr float kWheelStep = 60;

}  // namespace

void ScrollPage::Bind(Fields& fields) {
    BIND(m_Window);
}

void ScrollPage::OnCreate() {
    BASE_POS = m_Window->Position();
    // How much hangs below the screen: with its bottom at -600, a window from 500 down to -1000
    // can scroll 400.
    m_ScroolSize = kScreenBottom - (BASE_POS.y - m_Window->Size().y);
}

void ScrollPage::Scroll(float distance) {
    m_NowMovedScrool = Clamp(m_NowMovedScrool + distance, 0, m_ScroolSize);
    m_Window->SetPosition(BASE_POS + Vec2(0, m_NowMovedScrool));
}

void ScrollPage::MoveWindow() {
    if (!isMoveMode) {
        isMoveMode = Input::isPressed();
    } else if (Input::isReleased()) {
        isMoveMode = false;
    } else if (Input::isHeld()) {
        Scroll(Input::Position().y - m_touchPos.y);
    }
    if (!isMoveMode && Input::Wheel() != 0) Scroll(Input::Wheel() * kWheelStep);
    // Noted in every frame, so a drag's first step is measured from the press.
    m_touchPos = Input::Position();
}

}  // namespace fluffin
