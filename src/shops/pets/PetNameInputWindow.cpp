/*
 * Binds the parts of the naming window and lets OK through only when a name has been entered.
 */
#include "shops/pets/PetNameInputWindow.h"

namespace fluffin {

REGISTER_COMPONENT(PetNameInputWindow);

void PetNameInputWindow::Bind(Fields& fields) {
    BIND(m_Window, m_NameInputField, m_LeftButton, m_RightButton);
}

bool PetNameInputWindow::TouchOKButton() {
    if (!Name().empty()) return TintButton(m_LeftButton);
    DimButton(m_LeftButton);
    return false;
}

}  // namespace fluffin
