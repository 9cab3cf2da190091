/*
 * Fills one window for two kinds of message, with a single button or a pair. Both SetText forms go
 * through SetMessage, which picks the buttons, and then caption only those on show.
 */
#include "shops/pets/PetShopCommonWindow.h"

namespace fluffin {

REGISTER_COMPONENT(PetShopCommonWindow);

void PetShopCommonWindow::Bind(Fields& fields) {
    BIND(m_Window, m_TitleText, m_Text, m_OKButton, m_TwinOKButton, m_TwinNOButton);
    BIND(m_OKButtonText, m_TwinOKButtonText, m_TwinNOButtonText);
}

void PetShopCommonWindow::SetText(TextKey title, TextKey text, TextKey button) {
    SetMessage(title, text, false);
    m_OKButtonText->SetText(Text(button));
}

void PetShopCommonWindow::SetText(TextKey title, TextKey text, TextKey leftButton, TextKey rightButton) {
    SetMessage(title, text, true);
    m_TwinOKButtonText->SetText(Text(leftButton));
    m_TwinNOButtonText->SetText(Text(rightButton));
}

// Sets all three buttons each time, since the last message in this window may have been of the
// other kind.
void PetShopCommonWindow::SetMessage(TextKey title, TextKey text, bool isTwin) {
    m_TitleText->SetText(Text(title));
    m_Text->SetText(Text(text));
    m_OKButton->SetVisible(!isTwin);
    m_TwinOKButton->SetVisible(isTwin);
    m_TwinNOButton->SetVisible(isTwin);
}

}  // namespace fluffin
