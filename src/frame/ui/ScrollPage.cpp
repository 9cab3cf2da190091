#include "frame/ui/ScrollPage.h"

#include "platform/Host.h"

namespace fluffin {
namespace {

constexpr float kScreenBottom = -kVirtualSize.y / 2;

}  // namespace

void ScrollPage::Bind(Fields& fields) {
    BIND(m_Window);
}

void ScrollPage::OnCreate() {
    BASE_POS = m_Window->Position();
    m_ScroolSize = kScreenBottom - (BASE_POS.y - m_Window->Size().y);
}

void ScrollPage::MoveWindow() {
    if (!isMoveMode) {
        isMoveMode = Input::isPressed();
    } else if (Input::isReleased()) {
        isMoveMode = false;
    } else if (Input::isHeld()) {
        m_NowMovedScrool = Clamp(m_NowMovedScrool + Input::Position().y - m_touchPos.y, 0, m_ScroolSize);
        m_Window->SetPosition(BASE_POS + Vec2(0, m_NowMovedScrool));
    }
    m_touchPos = Input::Position();
}

}  // namespace fluffin
