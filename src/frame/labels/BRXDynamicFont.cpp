#include "frame/labels/BRXDynamicFont.h"

#include <cmath>

namespace fluffin {

REGISTER_COMPONENT(BRXDynamicFont);

void BRXDynamicFont::SetAlpha(float alpha) {
    constexpr float kFullByte = 255;
    SetTintColor(TintColor().WithAlpha(std::trunc(Clamp01(alpha) * kFullByte) / kFullByte));
}

}  // namespace fluffin
