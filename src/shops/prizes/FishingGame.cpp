#include "shops/prizes/FishingGame.h"

namespace fluffin {

REGISTER_COMPONENT(FishingGame);

}  // namespace fluffin
