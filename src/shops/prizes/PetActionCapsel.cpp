/*
 * Registers the capsule component, whose methods are all defined inline in the header.
 */
#include "shops/prizes/PetActionCapsel.h"

namespace fluffin {

REGISTER_COMPONENT(PetActionCapsel);

}  // namespace fluffin
