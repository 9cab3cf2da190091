/*
 * Shows a window that opens, waits for its close button, closes and then reports its end through
 * `isEnd`.
 */
#include "talk/SpecialItemInfomationWindow.h"

#include "frame/Controls.h"

namespace fluffin {

REGISTER_COMPONENT(SpecialItemInfomationWindow);

void SpecialItemInfomationWindow::Bind(Fields& fields) {
    WindowAttachment::Bind(fields);
    BIND(m_CloseButton);
}

void SpecialItemInfomationWindow::OnCreate() {
    BaseSizeSet();
    WindowMinimumSizeSet();
}

void SpecialItemInfomationWindow::OnUpdate() {
    switch (m_Seq) {
    case Step::eWaitInput:
        if (TintButton(m_CloseButton, kSilent)) m_Seq = Step::eClosing;
        break;
    case Step::eFinished:
        break;
    // Covers opening and closing, with the step that follows each given as an argument. A finished
    // window does nothing more.
    default:
        OpenOrClose(*this, m_Seq, Step::eWaitInput, Step::eFinished);
        break;
    }
}

}  // namespace fluffin
