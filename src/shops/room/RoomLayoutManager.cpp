#include "shops/room/RoomLayoutManager.h"

namespace fluffin {

REGISTER_COMPONENT(RoomLayoutManager);

}  // namespace fluffin
