#pragma once

#include "walk/states/WalkState.h"

namespace fluffin {

/// Slides the field down by a good seven rows and walks on. No walk comes here, as every maze fits the screen.
class StateMapScrool : public WalkState {
public:
    void Enter() override;
    void Exec() override;

private:
    enum class Step { eStart = 0, eScrolling = 10 };

    Step m_Step = Step::eStart;
    int m_Frames = 0;
};

}  // namespace fluffin
