/*
 * Binds the window that asks for a dog or a cat and, for a free ticket, rewords it without a back
 * button.
 */
#include "shops/pets/PetShopWindowCtrl.h"

#include "texts/TextKey.h"

namespace fluffin {

REGISTER_COMPONENT(PetShopWindowCtrl);

void PetShopWindowCtrl::Bind(Fields& fields) {
    BIND(m_Window, m_WindowUnderText, m_CatButton, m_DogButton, m_BackButton);
}

void PetShopWindowCtrl::SetWindowFocingBuyMode() {
    m_WindowUnderText->SetText(Text(TID_PETSHOPS_027));
    m_BackButton->SetVisible(false);
}

}  // namespace fluffin
