/*
 * Overrides the hand-over steps for drugs; its empty EndStroke means that a drop does not call
 * i_PetTouchStaticOut here.
 */
#pragma once

#include "home/care/StateHandOver.h"

namespace fluffin {

/// The pharmacy.
class StateCure : public StateHandOver {
public:
    StateCure();

    void Exit() override;

private:
    float Gauge() const override;
    void ApplyEffect() override;
    void StartAction() override;
    void ContinueAction() override;
    void FinishAction() override;
    void EndStroke() override {}
};

}  // namespace fluffin
