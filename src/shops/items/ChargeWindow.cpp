#include "shops/items/ChargeWindow.h"

namespace fluffin {

REGISTER_COMPONENT(ChargeWindow);

}  // namespace fluffin
