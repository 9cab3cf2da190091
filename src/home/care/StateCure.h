#pragma once

#include "frame/IState.h"

namespace fluffin {

/// The medicine screen.
class StateCure : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}
};

}  // namespace fluffin
