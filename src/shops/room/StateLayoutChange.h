#pragma once

#include "frame/IState.h"

namespace fluffin {

/// Laying out the room.
class StateLayoutChange : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}
};

}  // namespace fluffin
