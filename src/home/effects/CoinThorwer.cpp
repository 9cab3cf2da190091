#include "home/effects/CoinThorwer.h"

namespace fluffin {

REGISTER_COMPONENT(CoinThorwer);

}  // namespace fluffin
