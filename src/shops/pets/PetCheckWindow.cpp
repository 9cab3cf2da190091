/*
 * Registers the yes-or-no window, whose code is all in its header.
 */
#include "shops/pets/PetCheckWindow.h"

namespace fluffin {

REGISTER_COMPONENT(PetCheckWindow);

}  // namespace fluffin
