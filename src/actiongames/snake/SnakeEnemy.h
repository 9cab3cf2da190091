#pragma once

#include "actiongames/snake/SnakeHead.h"

namespace fluffin {

/// A computer snake, which makes for a new random point every few seconds.
class SnakeEnemy : public Component {
public:
    SnakeHead& Head() const { return *snakeHead; }
    void ExecUpdate();

private:
    void Bind(Fields& fields) override;

    Ref<SnakeHead> snakeHead;
    float time = 0;  ///< Seconds until it changes its mind.
};

}  // namespace fluffin
