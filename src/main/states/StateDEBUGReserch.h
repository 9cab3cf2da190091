#pragma once

#include "frame/IState.h"

namespace fluffin {

/// For development: the debug keys steer the pet round the room. Nothing in play leads here.
class StateDEBUGReserch : public IState {
public:
    void Enter() override;
    void Exec() override;
    void Exit() override {}
};

}  // namespace fluffin
