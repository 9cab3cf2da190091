#include "home/PlayerUI.h"

namespace fluffin {

REGISTER_COMPONENT(PlayerUI);

}  // namespace fluffin
