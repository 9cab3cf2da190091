#pragma once

#include "frame/Controls.h"

namespace fluffin {

/// One frame of the rays behind a prize, which have five pictures.
inline void AnimateFlash(Ref<Sprite> flash, float& ticks) {
    constexpr int kPictures = 5;
    constexpr int kTicksPerPicture = 6;
    ticks = Repeat(ticks + Ticks(), kPictures * kTicksPerPicture);
    flash->SetFrame(static_cast<int>(ticks) / kTicksPerPicture);
}

}  // namespace fluffin
