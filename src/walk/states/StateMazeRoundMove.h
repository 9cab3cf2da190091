#pragma once

#include "walk/states/WalkState.h"

namespace fluffin {

class MazeRoundMove;

/// Shows the round banner and builds the next maze behind it.
class StateMazeRoundMove : public WalkState {
public:
    void Enter() override;
    void Exec() override;

private:
    enum class Step { eBanner = 0, eFadingOut = 10 };

    Ref<MazeRoundMove> m_MoveAction;
    Step m_Seq = Step::eBanner;
};

}  // namespace fluffin
