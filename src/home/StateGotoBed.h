#pragma once

#include "frame/IState.h"

namespace fluffin {

/// Going to bed and waking up.
class StateGotoBed : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}

    void i_PetHouseMake() {}
    void i_PetHouseBreak() {}
};

}  // namespace fluffin
