#pragma once

#include "frame/IState.h"

namespace fluffin {

/// The start of a walk.
class StateStart : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}
};

}  // namespace fluffin
