#pragma once

#include "frame/IState.h"
#include "platform/Host.h"

namespace fluffin {

/// Going to bed and waking up.
class StateGotoBed : public IState {
public:
    void Enter() override {}
    void Exec() override {}
    void Exit() override {}

    void i_PetHouseMake();
    void i_PetHouseBreak() { m_PetHouse.Destroy(); }

private:
    Ref<Sprite> m_PetHouse;
};

}  // namespace fluffin
