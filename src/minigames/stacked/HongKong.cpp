/*
 * Registers the tile variant; StackedTileGame supplies all of its play.
 */
#include "minigames/stacked/HongKong.h"

namespace fluffin {

REGISTER_COMPONENT(HongKong);

}  // namespace fluffin
