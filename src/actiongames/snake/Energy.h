#pragma once

#include "platform/Host.h"

namespace fluffin {

/// A pellet for the snakes.
class Energy : public Component {
public:
    /// The frames of the snack sheet: an apple, a strawberry, cherries and a carrot.
    static constexpr int kSnacks = 4;

    static Vec2 RandomPosition();

    /// It has been eaten: it hides, and grows again somewhere else.
    void Next() { StartTask(Respawn()); }
    bool isEaten() const;

private:
    Task Respawn();
};

}  // namespace fluffin
