#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace fluffin {

/// Makes its object's sprite a button that the host serves. While the sprite is shown, a touch that begins on it
/// belongs to the frontmost such button, release included, and `Input` never sees it.
/// One without listeners only shields what lies behind it.
class CanvasButton : public Component {
public:
    /// Raised at the top of the frame in which that touch ends on the sprite.
    Event onClick;

    /// For the host: the frontmost button at a point of the virtual screen.
    static Ref<CanvasButton> At(Vec2 position);
};

}  // namespace fluffin
