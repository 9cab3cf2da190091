/*
 * Registers the capsule ball, whose colour handling sits inline in the header.
 */
#include "shops/room/GachaponBall.h"

namespace fluffin {

REGISTER_COMPONENT(GachaponBall);

}  // namespace fluffin
