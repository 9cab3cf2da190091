#pragma once

#include "platform/Host.h"

namespace fluffin {

/// What a snake's head and its segments share: a sprite and a trigger on a child of the snake's object.
class SnakePart : public Component {
public:
    Vec2 Position() const { return Owner().Position(); }
    bool isDying() const { return isDestroy; }
    /// Stops touching anything and fades; then the whole snake is destroyed.
    void Wither();

private:
    Task Fade();

    bool isDestroy = false;
};

}  // namespace fluffin
