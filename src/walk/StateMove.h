#pragma once

#include "frame/IState.h"

namespace fluffin {

/// Walking through the maze.
class StateMove : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}
};

}  // namespace fluffin
