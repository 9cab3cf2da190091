#pragma once

#include "frame/IState.h"
#include "platform/scene/Ref.h"

namespace fluffin {

class MainMenuWindow;
class PetShopZwei;

/// A visit to the pet shop and hotel, and the walk-in of a pet that was bought there.
class StatePetShopZwei : public IState {
public:
    void Enter() override;
    void Exec() override;
    void Exit() override;

private:
    enum class Step { eFadingIn = 0, eShopping = 5, eCountingCoins = 10, eFadingOut = 100, eWalkIn = 105 };

    void Shop();
    void Leave();
    void StartWalkIn();

    Ref<PetShopZwei> m_PetShopZwei;
    Ref<MainMenuWindow> m_MainMenuWindow;
    Step m_Sequence = Step::eFadingIn;
    float m_ProductCount = 0;
};

}  // namespace fluffin
