#pragma once

#include "frame/IState.h"

namespace fluffin {

/// Runs a mini game.
class StateMiniGameAllCtrl : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}
};

}  // namespace fluffin
