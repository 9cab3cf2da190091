#pragma once

#include <string>
#include <vector>

#include "frame/ui/StartTelop.h"
#include "walk/states/WalkState.h"

namespace fluffin {

class TutorialArrowWindow;
class TutorialRootArrow;

/// The first walk: a fixed maze, three lessons, and no way to stray from the route.
class StateTutorialMaze : public WalkState {
public:
    void Enter() override;
    void Exec() override;

private:
    enum class Step {
        eWaitFade = 0,
        eBanner = 12,  ///< In place of the lessons, for a player who has had them.
        eDeadEnds = 110,
        eVirus = 120,
        eRoute = 130,
        eWalking = 140,
        eArrived = 150,
    };

    void Begin();
    void Explain(const std::string& text, const std::vector<Ref<Sprite>>& targets, bool hasButton);
    void ExplainVirus();
    void ExplainRoute();
    void WalkTheRoute();

    StartTelop m_StartTelop;
    Ref<TutorialArrowWindow> m_TutoArrowSWindow;
    Ref<TutorialRootArrow> m_ArrowRoute;
    Chips m_Route;
    Step m_Step = Step::eWaitFade;
};

}  // namespace fluffin
