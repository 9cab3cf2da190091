/*
 * Sizes the window when it is created, swaps in the no-network texts on request and reports the
 * end button's touch, leaving it to the caller to poll and act on it.
 */
#include "online/AplicationUpdateWindow.h"

#include "frame/Controls.h"
#include "texts/TextKey.h"

namespace fluffin {

REGISTER_COMPONENT(AplicationUpdateWindow);

void AplicationUpdateWindow::Bind(Fields& fields) {
    BIND(m_Window, m_WindowTitleText, m_WindowText, m_EndButton);
}

void AplicationUpdateWindow::OnCreate() {
    BaseSizeSet();
    WindowMinimumSizeSet();
}

void AplicationUpdateWindow::SetInterNetNotConnectText() {
    m_WindowTitleText->SetText(Text(TID_TITLE_003));
    m_WindowText->SetText(Text(TID_TITLE_004));
}

bool AplicationUpdateWindow::TouchEndButton() {
    return TintButton(m_EndButton);
}

}  // namespace fluffin
