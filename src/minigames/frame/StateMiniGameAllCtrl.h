#pragma once

#include "frame/IState.h"
#include "frame/ui/StartTelop.h"

namespace fluffin {

class MiniGameBase;

/// Runs the chosen mini game from its creation to the way back, and takes the price of each play.
class StateMiniGameAllCtrl : public IState {
public:
    void Enter() override;
    void Exec() override;
    void Exit() override;

    /// None before the screen has gone dark and after the game is left.
    Ref<MiniGameBase> Game() const { return m_MiniGame; }
    bool isPlaying() const { return m_Sequence == Step::ePlaying; }

private:
    enum class Step {
        eCreate = 0,
        eCreated = 1,
        eUncover = 4,
        eUncovering = 5,
        eStartWindow = 6,
        eStartWindowClosing = 7,
        eTelopStart = 11,
        eTelop = 12,
        ePlaying = 20,
        eResult = 50,
        eRetryAd = 60,
        eRetryAdRunning = 61,
        eRetry = 62,
        ePaused = 100,
        eLeave = 1000,
        eLeaveAd = 1001,
        eLeaveAdRunning = 1002,
        eCover = 1003,
        eCovering = 1005,
        eLeft = 1010,
    };

    void CreateGame();
    void WaitInStartWindow();
    void Play();
    void WaitInPause();
    void WaitInResult();
    void TryToRetry();
    void PayForPlay();
    void RemoveGame();

    Ref<MiniGameBase> m_MiniGame;
    Step m_Sequence = Step::eCreate;
    StartTelop m_StartTelop;
};

}  // namespace fluffin
