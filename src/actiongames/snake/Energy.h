#pragma once

#include "platform/Host.h"

namespace fluffin {

/// A pellet for the snakes.
class Energy : public Component {
public:
    static Vec2 RandomPosition();

    /// It has been eaten: it hides, and grows again somewhere else.
    void Next() { StartTask(Respawn()); }
    bool isEaten() const;

private:
    Task Respawn();
};

}  // namespace fluffin
