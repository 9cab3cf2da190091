#pragma once

#include "walk/states/WalkState.h"

namespace fluffin {

class BlindRoadWindow;

/// A dead end: start the maze again for a lead, or go home empty-handed.
class StateReborn : public WalkState {
public:
    void Enter() override;
    void Exec() override;

private:
    enum class Step {
        eBlinking = 0,
        eLeadFlying = 5,
        eDimming = 50,
        eOpening = 51,
        eAsking = 52,
        eMakingWayForPanel = 60,
        eOpeningPanel = 61,
        eNoLeads = 65,
        eClosingPanel = 68,
        eGivingUp = 110,
        eGoingHome = 115,
    };

    void Ask();
    void GiveUp();
    void Blink();

    Ref<BlindRoadWindow> m_BlindWindow;
    Step m_Step = Step::eDimming;
    float m_BlinkTicks = 0;
};

}  // namespace fluffin
