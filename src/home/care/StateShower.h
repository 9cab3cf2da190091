#pragma once

#include "frame/IState.h"

namespace fluffin {

/// The shower screen.
class StateShower : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}
};

}  // namespace fluffin
