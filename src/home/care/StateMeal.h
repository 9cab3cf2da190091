#pragma once

#include "home/care/StateHandOver.h"

namespace fluffin {

class TutorialArrowWindow;

/// The kitchen. The first meal is a part of the first run, so its lesson shuts the other ways out.
class StateMeal : public StateHandOver {
public:
    StateMeal();

    void Enter() override;
    void Exec() override;
    void Exit() override;

private:
    float Gauge() const override;
    void ApplyEffect() override;
    void StartAction() override;
    void ContinueAction() override;
    void FinishAction() override;
    bool ExecUse() override;
    void PointTheWayHome();
    bool ExecWayHome();

    Ref<TutorialArrowWindow> m_TutorialArrowWindow;
    bool isEatTutotorial = false;  ///< This is the meal after the first walk.
};

}  // namespace fluffin
