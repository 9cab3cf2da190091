#pragma once

#include "frame/IState.h"

namespace fluffin {

/// The toy screen.
class StateMiniGame : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}
};

}  // namespace fluffin
