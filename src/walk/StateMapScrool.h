#pragma once

#include "frame/IState.h"

namespace fluffin {

/// Scrolling on to the next maze.
class StateMapScrool : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}
};

}  // namespace fluffin
