#pragma once

#include "frame/IState.h"

namespace fluffin {

/// The first run: choosing and naming a pet.
class StateTutorial : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}
};

}  // namespace fluffin
