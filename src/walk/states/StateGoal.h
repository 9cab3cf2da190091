#pragma once

#include <optional>
#include <vector>

#include "walk/states/WalkState.h"

namespace fluffin {

class FishingGame;
class ResultWindowComponent;
class TutorialArrowWindow;

/// The end of a walk: hands over what was found, shows it, and offers another walk.
class StateGoal : public WalkState {
public:
    void Enter() override;
    void Exec() override;
    void Exit() override { DestroyAll(m_GoalEffect); }

private:
    enum class Step {
        eBannerTurning = 0,
        eBannerResting = 5,
        eOpening = 11,
        eCountingCoins = 15,
        eRevealing = 20,
        eOffering = 49,
        eAsking = 50,
        eGuidingHome = 53,
        eOpeningNoLeads = 61,
        eNoLeads = 62,
        eClosingNoLeads = 63,
        eShowingAd = 98,
        eGoingHome = 100,
        eWalkingAgain = 200,
        eFishWriggling = 1851,
        eFishing = 1855,
        eLeavingPond = 1856,
        eBackFromPond = 1860,
    };

    void Celebrate();
    /// Books and saves everything that the walk found.
    void Settle();
    bool FinishAction();
    void CreateResult();
    /// The home display counts up to the new total once the result has counted the coins.
    void ShowCoinsPaid();
    void Offer();
    void Ask();
    void GuideHome();
    void PrepareNoLeads();
    void EndAd();
    void FadeTo(Step step);
    void GoHome();
    void WalkAgain();
    void GoFishing();
    void LeavePond();

    std::vector<Ref<Object>> m_GoalEffect;
    Ref<Sprite> m_FinishTelop;
    Ref<ResultWindowComponent> m_Result;
    Ref<FishingGame> m_FishingGame;
    Ref<TutorialArrowWindow> m_TutorialWindow;
    Step seq = Step::eBannerTurning;
    float m_RestTicks = 0;
    float m_ProductActionCount = 0;
    /// The fish's prize, until it has been shown.
    std::optional<Prize> m_Catch;
    bool isTutorial = false;
};

}  // namespace fluffin
