/*
 * Shows one hotel room as a button, whose picture, name and index come from SetGuest, and whose
 * tint and tap are worked out anew in each Touch.
 */
#include "shops/hotel/PetHotelCapsel.h"

#include "frame/Controls.h"
#include "frame/consts/Screen.h"
#include "pet/record/PutInPetInfo.h"

namespace fluffin {
namespace {

constexpr int CAPSEL_PET_FIRST_INDEX = 1;

}  // namespace

REGISTER_COMPONENT(PetHotelCapsel);

void PetHotelCapsel::Bind(Fields& fields) {
    BIND(m_Capsel, m_Guest, m_NameText);
}

void PetHotelCapsel::SetGuest(const PutInPetInfo& pet, int keptIndex) {
    m_KeptIndex = keptIndex;
    m_Guest->SetFrame(CAPSEL_PET_FIRST_INDEX + pet.PetID);
    m_NameText->SetText(pet.Name);
}

int PetHotelCapsel::Touch(bool isEnabled) {
    // Set while disabled too, so that a room held when a drag begins loses its touch colour.
    const Color tint = isEnabled && isHeldOver(m_Capsel) ? Consts::TOUCH_COLOR : Consts::DEFAULT_COLOR;
    m_Capsel->SetTint(tint);
    m_Guest->SetTint(tint);
    return isEnabled && isReleasedOver(m_Capsel) ? m_KeptIndex : kNoButton;
}

}  // namespace fluffin
