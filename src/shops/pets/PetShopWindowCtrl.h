#pragma once

#include "frame/Controls.h"
#include "shops/pets/PetShopWindow.h"

namespace fluffin {

/// Asks for a dog or a cat.
class PetShopWindowCtrl : public PetShopWindow {
public:
    /// The form for a free ticket, which has no way back.
    void SetWindowFocingBuyMode();
    bool TouchDogButton() { return TintButton(m_DogButton); }
    bool TouchCatButton() { return TintButton(m_CatButton); }
    bool TouchBackButton() { return TintButton(m_BackButton, kSoundNo); }

private:
    void Bind(Fields& fields) override;

    Ref<TextSprite> m_WindowUnderText;
    Ref<Sprite> m_CatButton, m_DogButton, m_BackButton;
};

}  // namespace fluffin
