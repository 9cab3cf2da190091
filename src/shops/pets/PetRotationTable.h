#pragma once

#include "platform/Host.h"

namespace fluffin {

class PetCarousel;

/// The shop's carousel, with a panel that offers the pet in front.
class PetRotationTable : public Component {
public:
    void ShowKind(bool isCat);
    void Hide();
    bool isCatShown() const;
    /// Puts the free ticket in place of the prices.
    void SetFocingBuyMode();
    /// Hides the panel and the back button.
    void UIOnlyClose() { SetPanelVisible(false); }
    void i_SetPetSelectVisible(int SelectPetId);
    /// One frame of turning.
    void ExecPetSelectRotate();

    /// Each gives the breed in front, or `kNoButton`. They are deaf while the ring moves.
    int TouchPetCoinValueButton();
    int TouchPetLeadValueButton();
    int TouchFreeTicketButton();
    bool TouchBackButton();

private:
    void Bind(Fields& fields) override;
    void OnCreate() override { UIOnlyClose(); }
    void SetPanelVisible(bool isVisible);
    void OfferFrontPet();
    int TouchPrice(Ref<Sprite> button, int restFrame, int heldFrame);

    Ref<PetCarousel> m_Carousel;
    Ref<Sprite> m_ValuePanel, m_BackButton;
    Ref<Sprite> m_CoinValueButton, m_LeadValueButton, m_FreeTicketButton, m_FreeTicketButtonIcon;
    Ref<TextSprite> m_PetNameText, m_CoinValueNumText, m_LeadValueNumText;
};

}  // namespace fluffin
