#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The room's furniture.
class RoomLayoutManager : public Component {
public:
    void CheckSpecialFunitures() {}
    void SetObjectVisible(bool) {}
};

}  // namespace fluffin
