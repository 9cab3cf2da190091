#include "frame/ui/WindowAttachment.h"

#include <cmath>

namespace fluffin {

REGISTER_COMPONENT(WindowAttachment);

bool WindowAttachment::BaseWindowResize(float speed, float limit) {
    const auto isAtLimit = [=](float rate) { return std::abs(rate - limit) < kStep / 2; };
    const float rate = isAtLimit(SizeRate) ? SizeRate : SizeRate + speed;
    // Landing exactly keeps rounding from leaving a speck of a shut window.
    SetSizeRate(isAtLimit(rate) ? limit : rate);
    return isAtLimit(rate);
}

void WindowAttachment::SetSizeRate(float rate) {
    SizeRate = rate;
    m_Window->SetSize(BaseSize * rate);
}

}  // namespace fluffin
