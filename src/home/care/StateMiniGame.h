#pragma once

#include "home/care/StateHandOver.h"

namespace fluffin {

/// The toy room. The mini games are elsewhere.
class StateMiniGame : public StateHandOver {
public:
    StateMiniGame();

    void Enter() override;

private:
    float Gauge() const override;
    void ApplyEffect() override;
    void StartAction() override;
    void ContinueAction() override;
    void FinishAction() override;
    void Rest() override;
};

}  // namespace fluffin
