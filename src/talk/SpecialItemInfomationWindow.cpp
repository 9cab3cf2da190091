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
    case Step::eOpening:
        if (WindowAugMent()) m_Seq = Step::eWaitInput;
        break;
    case Step::eWaitInput:
        if (TintButton(m_CloseButton, kSilent)) m_Seq = Step::eClosing;
        break;
    case Step::eClosing:
        if (WindowContract()) m_Seq = Step::eFinished;
        break;
    case Step::eFinished:
        break;
    }
}

}  // namespace fluffin
