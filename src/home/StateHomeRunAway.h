#pragma once

#include "frame/IState.h"

namespace fluffin {

/// The screen after the pet has run away.
class StateHomeRunAway : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}
};

}  // namespace fluffin
