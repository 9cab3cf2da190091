#pragma once

#include "frame/IState.h"

namespace fluffin {

/// The home screen.
class StateMainMenu : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}

    void CloseMainMenu() {}
};

}  // namespace fluffin
