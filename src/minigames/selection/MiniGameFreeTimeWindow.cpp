/*
 * Answers the window's two buttons and fills in the price; opening and closing it frame by frame
 * is left to the caller.
 */
#include "minigames/selection/MiniGameFreeTimeWindow.h"

#include "frame/Controls.h"
#include "platform/core/Strings.h"

namespace fluffin {

REGISTER_COMPONENT(MiniGameFreeTimeWindow);

bool MiniGameFreeTimeWindow::TouchBackButton() {
    return CloseButton(m_BackButton);
}

bool MiniGameFreeTimeWindow::TouchEnterButton() {
    return m_EnterButtonValueType ? TintButton(m_EnterButton, m_EnterButtonValueType) : TintButton(m_EnterButton);
}

void MiniGameFreeTimeWindow::Bind(Fields& fields) {
    WindowAttachment::Bind(fields);
    BIND(m_BackButton, m_EnterButton, m_EnterButtonText);
    BIND_OPTIONAL(m_EnterButtonValueType);
}

void MiniGameFreeTimeWindow::OnCreate() {
    BaseSizeSet();
    // Has to agree with the one lead that StateStroke::WaitInOffer takes.
    m_EnterButtonText->SetText(Strings::ReplaceAll(m_EnterButtonText->Text(), "[NUM]", "1"));
}

}  // namespace fluffin
