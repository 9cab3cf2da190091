#pragma once

#include "frame/IState.h"

namespace fluffin {

/// The pet shop and hotel.
class StatePetShopZwei : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}
};

}  // namespace fluffin
