#pragma once

#include "frame/IState.h"

namespace fluffin {

/// The goal and its result.
class StateGoal : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}
};

}  // namespace fluffin
