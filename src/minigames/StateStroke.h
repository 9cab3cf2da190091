#pragma once

#include "frame/IState.h"

namespace fluffin {

/// The mini-game selection.
class StateStroke : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}
};

}  // namespace fluffin
