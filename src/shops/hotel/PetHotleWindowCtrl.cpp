#include "shops/hotel/PetHotleWindowCtrl.h"

#include "frame/MainResourceManager.h"
#include "shops/hotel/PetHotel.h"

namespace fluffin {

REGISTER_COMPONENT(PetHotleWindowCtrl);

void PetHotleWindowCtrl::Bind(Fields& fields) {
    BIND(m_Window, m_ActionButton, m_BackButton);
}

void PetHotleWindowCtrl::Initialize(const std::vector<PutInPetInfo>& keptPets) {
    m_PetHotelManager = MainResourceManager::CreateComponent<PetHotel>("Main/Component/PetHotel");
    m_PetHotelManager->Initialize(keptPets);
    // The list shrinks with the window, and goes with it should the screen be left.
    m_PetHotelManager->Owner().SetParent(m_Window->Owner());
}

void PetHotleWindowCtrl::EndAction() {
    m_PetHotelManager.Destroy();
}

int PetHotleWindowCtrl::TouchCapcel() {
    return m_PetHotelManager->TouchPetCapcel();
}

}  // namespace fluffin
