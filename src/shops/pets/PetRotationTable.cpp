/*
 * Joins the carousel to the panel that names and prices the pet in front. Turning and showing pets
 * are left to m_Carousel; after each turn the texts are read anew from the front breed. The touch
 * methods for buying give that breed's number, or kNoButton, for the caller to act on.
 */
#include "shops/pets/PetRotationTable.h"

#include "frame/Controls.h"
#include "frame/data/CommonPetData.h"
#include "shops/pets/PetCarousel.h"
#include "shops/pets/PetShopWindow.h"

namespace fluffin {
namespace {

// Sprite frames in pairs, at rest and then held: 59 and 60 for coins, 61 and 62 for leads. The
// order matters, as only the first is given a number.
enum Frame { kCoins = 59, kCoinsHeld, kLeads, kLeadsHeld };

}  // namespace

REGISTER_COMPONENT(PetRotationTable);

void PetRotationTable::Bind(Fields& fields) {
    BIND(m_Carousel, m_ValuePanel, m_BackButton, m_PetNameText);
    BIND(m_CoinValueButton, m_CoinValueNumText, m_LeadValueButton, m_LeadValueNumText);
    BIND(m_FreeTicketButton, m_FreeTicketButtonIcon);
}

void PetRotationTable::ShowKind(bool isCat) {
    m_Carousel->ShowKind(isCat);
    SetPanelVisible(true);
    OfferFrontPet();
}

void PetRotationTable::Hide() {
    m_Carousel->Hide();
    SetPanelVisible(false);
}

bool PetRotationTable::isCatShown() const {
    return m_Carousel->isCatShown();
}

void PetRotationTable::SetPanelVisible(bool isVisible) {
    m_ValuePanel->SetVisible(isVisible);
    m_BackButton->SetVisible(isVisible);
}

void PetRotationTable::SetFocingBuyMode() {
    m_CoinValueButton->SetVisible(false);
    m_LeadValueButton->SetVisible(false);
    m_FreeTicketButton->SetVisible(true);
}

void PetRotationTable::i_SetPetSelectVisible(int SelectPetId) {
    m_Carousel->ShowAlone(SelectPetId);
}

void PetRotationTable::ExecPetSelectRotate() {
    // The turn comes first, so that the panel shows the pet in front after it and is not a frame
    // behind.
    m_Carousel->Turn();
    OfferFrontPet();
}

void PetRotationTable::OfferFrontPet() {
    const PersonalDate& breed = CommonPetData::getInstance().Breed(m_Carousel->FrontBreed());
    m_PetNameText->SetText(breed.PetTypeText());
    m_CoinValueNumText->SetText(std::to_string(breed.m_Value));
    m_LeadValueNumText->SetText(std::to_string(breed.m_ValueLead));
}

int PetRotationTable::TouchPrice(Ref<Sprite> button, int restFrame, int heldFrame) {
    // While the ring moves the button is not even polled, so the breed returned is one that has
    // come to rest in front.
    const bool isChosen = m_Carousel->isAtRest() && CaptionedFrameButton(button, restFrame, heldFrame);
    return isChosen ? m_Carousel->FrontBreed() : kNoButton;
}

int PetRotationTable::TouchPetCoinValueButton() {
    return TouchPrice(m_CoinValueButton, kCoins, kCoinsHeld);
}

int PetRotationTable::TouchPetLeadValueButton() {
    return TouchPrice(m_LeadValueButton, kLeads, kLeadsHeld);
}

int PetRotationTable::TouchFreeTicketButton() {
    const bool isChosen = m_Carousel->isAtRest() && TintButton(m_FreeTicketButton, m_FreeTicketButtonIcon);
    return isChosen ? m_Carousel->FrontBreed() : kNoButton;
}

bool PetRotationTable::TouchBackButton() {
    return CloseButton(m_BackButton);
}

}  // namespace fluffin
