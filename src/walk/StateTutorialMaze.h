#pragma once

#include "frame/IState.h"

namespace fluffin {

/// The first, guided walk.
class StateTutorialMaze : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}
};

}  // namespace fluffin
