#pragma once

#include "walk/states/WalkState.h"

namespace fluffin {

/// The walk itself, up to the maze's goal, a dead end or giving up.
class StateMove : public WalkState {
public:
    void Enter() override { Sequence = Step::eWalking; }
    void Exec() override;

private:
    enum class Step {
        eWalking = 0,
        eDimming = 5,
        eOpening = 6,
        eAsking = 10,
        eGivingUp = 20,
        eGoingHome = 21,
        eResuming = 25,
    };

    void ExecWalking();
    void OpenOptions();
    void PrepareQuestion();

    Step Sequence = Step::eWalking;
};

}  // namespace fluffin
