#pragma once

#include "shops/pets/PetShopWindow.h"

namespace fluffin {

/// The first window: to the shop, to the hotel or back home.
class ShopHotelWindow : public PetShopWindow {
public:
    bool TouchShopButton();
    bool TouchHotelButton();
    bool TouchBackHomeButton();

private:
    void Bind(Fields& fields) override;

    Ref<Sprite> m_ShopButton, m_PetHotelButton, m_BackHomeButton;
};

}  // namespace fluffin
