#pragma once

#include "hud/prizes/FlyingPrize.h"

namespace fluffin {

/// A piece of furniture on its way to the layout button. Its frame is its row in the furniture table.
class MagicaFuniture : public FlyingPrize {};

}  // namespace fluffin
