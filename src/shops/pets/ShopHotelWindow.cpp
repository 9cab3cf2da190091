/*
 * Binds the entrance's three buttons and turns each one's touch into a bool, keeping no step of
 * its own.
 */
#include "shops/pets/ShopHotelWindow.h"

#include "frame/Controls.h"

namespace fluffin {
namespace {

// Each held picture follows its idle one, so the frames run from 55 to 58.
enum Frame { kShop = 55, kShopHeld, kHotel, kHotelHeld };

}  // namespace

REGISTER_COMPONENT(ShopHotelWindow);

void ShopHotelWindow::Bind(Fields& fields) {
    BIND(m_Window, m_ShopButton, m_PetHotelButton, m_BackHomeButton);
}

bool ShopHotelWindow::TouchShopButton() {
    return CaptionedFrameButton(m_ShopButton, kShop, kShopHeld);
}

bool ShopHotelWindow::TouchHotelButton() {
    return CaptionedFrameButton(m_PetHotelButton, kHotel, kHotelHeld);
}

bool ShopHotelWindow::TouchBackHomeButton() {
    return TintButton(m_BackHomeButton, kSoundNo);
}

}  // namespace fluffin
