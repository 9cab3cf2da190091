#pragma once

#include "platform/scene/Component.h"

namespace fluffin {

/// What the pet asks of its room's layout: to show its furniture while the pet is at home, and to hide it elsewhere.
class RoomFurniture : public Component {
public:
    virtual void SetObjectVisible(bool isVisible) = 0;
};

}  // namespace fluffin
