#pragma once

#include "frame/IState.h"

namespace fluffin {

/// The meal screen.
class StateMeal : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}
};

}  // namespace fluffin
