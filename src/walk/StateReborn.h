#pragma once

#include "frame/IState.h"

namespace fluffin {

/// A dead end: continue or give up.
class StateReborn : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}
};

}  // namespace fluffin
