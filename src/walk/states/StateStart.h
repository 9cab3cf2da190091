#pragma once

#include "frame/ui/StartTelop.h"
#include "walk/states/WalkState.h"

namespace fluffin {

/// Begins a walk, whose lead has been paid: builds the first maze and shows the start banner.
class StateStart : public WalkState {
public:
    void Enter() override;
    void Exec() override;

private:
    enum class Step { eWaitFade = 0, eBanner = 12 };

    StartTelop m_StartTelop;
    Step m_Step = Step::eWaitFade;
};

}  // namespace fluffin
