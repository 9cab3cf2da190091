/*
 * Fills in a two-button question and reports touches on each button, while the base class resizes
 * the frame.
 */
#include "frame/ui/YesNoJudgeWindow.h"

#include "frame/Controls.h"

namespace fluffin {

REGISTER_COMPONENT(YesNoJudgeWindow);

void YesNoJudgeWindow::Bind(Fields& fields) {
    // This replaces the base's `Bind`, so the inherited `m_Window` has to be listed too.
    BIND(m_Window, m_WindowTitleText, m_WindowText, m_LeftButton, m_RightButton);
}

void YesNoJudgeWindow::OnCreate() {
    // The full size must be taken before shutting, or it would be read as zero.
    BaseSizeSet();
    WindowMinimumSizeSet();
}

void YesNoJudgeWindow::Initialize(std::string_view title, std::string_view message) {
    m_WindowTitleText->SetText(title);
    m_WindowText->SetText(message);
}

bool YesNoJudgeWindow::TouchLeftButton() {
    return TintButton(m_LeftButton, kSoundYes);
}

bool YesNoJudgeWindow::TouchRightButton() {
    return TintButton(m_RightButton, kSoundNo);
}

}  // namespace fluffin
