#pragma once

#include "hud/prizes/FlyingPrize.h"

namespace fluffin {

/// A free pet ticket on its way to the pet shop's button.
class MagicPetFreeTicket : public FlyingPrize {
public:
    static constexpr int kTicketFrame = 29;
};

}  // namespace fluffin
