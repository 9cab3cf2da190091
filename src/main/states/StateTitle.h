#pragma once

#include <optional>

#include "frame/IState.h"
#include "main/states/TitleScreen.h"

namespace fluffin {

class AplicationUpdateWindow;

/// The title. On the first visit of a run it checks the network and the version's limit before it shows START.
class StateTitle : public IState {
public:
    void Enter() override;
    void Exec() override;
    void Exit() override;

private:
    enum class Step {
        eStart = 0,
        eNet_ConnectCheck = 1,
        eNet_ConnectPop = 2,
        eNet_ConnectError = 3,
        eGoTouchWait = 4,
        eUpdateLimitConnectWait = 5,
        eUpdateLimitPop = 6,
        eUpdateLimitLoop = 7,
        eTouchWait = 8,
        eExitFadeOut = 9,
        eExit = 10,
        eJumpUpdatePage = 12,
    };

    TitleScreen& Screen();
    void PrepareRoom();
    void PutPetToBed();
    void Begin();
    void CheckNetwork();
    void WaitForBackend();
    void LogIn();
    void OpenMessageWindow(Step next);
    void GoToWakeUp();
    void GoToGame();

    Step m_Step = Step::eStart;
    std::optional<TitleScreen> m_Screen;
    Ref<AplicationUpdateWindow> m_UpdateWindow;
    /// The ticks spent waiting for the backend.
    float m_ProductCount = 0;
    /// The pet has yet to wake up in this run.
    bool isFirstBoot = true;
    /// This run has checked the network and the limit.
    bool isCheckOverLimit = false;
};

}  // namespace fluffin
