#pragma once

#include "frame/IState.h"

namespace fluffin {

/// On to the next maze.
class StateMazeRoundMove : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}
};

}  // namespace fluffin
