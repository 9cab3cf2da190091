#pragma once

#include "frame/IState.h"
#include "platform/scene/Ref.h"

namespace fluffin {

class HelpTipsManager;

/// Shows the help tips until they are closed. Nothing in play leads here.
class StateHelpTips : public IState {
public:
    void Enter() override;
    void Exec() override;
    void Exit() override;

private:
    Ref<HelpTipsManager> m_HelpTipsManager;
};

}  // namespace fluffin
