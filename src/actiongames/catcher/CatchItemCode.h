#pragma once

namespace fluffin {

/// The frames of the catching game's sheet. Buttons, toys and shadows each run in the same order.
enum eCATCH_ITEMCODE {
    eBUTTON1 = 0,
    eFrisbee = 5,
    eBone = 6,
    eTennisBall = 7,
    eBoomerang = 8,
    eBaseBall = 9,
    eShadow1 = 13,
    eFirstPet = 18,
    eFirstCaughtToy = 30,
};

/// The frame that belongs to a toy in the run that starts at `first`.
constexpr int FrameOfToy(eCATCH_ITEMCODE toy, eCATCH_ITEMCODE first) {
    return first + (toy - eFrisbee);
}

}  // namespace fluffin
