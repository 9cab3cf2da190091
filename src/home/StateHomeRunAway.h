#pragma once

#include "frame/IState.h"
#include "platform/scene/Ref.h"

namespace fluffin {

class YesNoJudgeWindow;

/// Tells the player that the pet has run away. They can have it found, small again, or go and buy another.
/// Nothing in play leads here while `HomeRunAwayCheck` is switched off.
class StateHomeRunAway : public IState {
public:
    void Enter() override;
    void Exec() override;
    void Exit() override;

private:
    enum class Step { eOpening, eAsking, eClosingToSearch, eClosingToShop, eComingHome };

    void TakePetBack();
    void GivePetUp();

    Step m_Step = Step::eOpening;
    Ref<YesNoJudgeWindow> m_Window;
    /// This run has yet to report a runaway.
    bool isFirst = true;
};

}  // namespace fluffin
