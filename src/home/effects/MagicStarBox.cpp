/*
 * Only registers the component; its behaviour is inline in the header.
 */
#include "home/effects/MagicStarBox.h"

namespace fluffin {

REGISTER_COMPONENT(MagicStarBox);

}  // namespace fluffin
