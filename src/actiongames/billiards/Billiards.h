#pragma once

#include "actiongames/billiards/BilliardSwitchButton.h"
#include "minigames/frame/MiniGameBase.h"

namespace fluffin {

class BilliardBall;
class BilliardEffect;
class BilliardStick;

/// Billiards: pocket the whole rack before the time or the cue balls run out.
class Billiards : public MiniGameBase {
public:
    Billiards();

    int ShownScore() const override;

private:
    enum Step { eCueBallLost = 1, eCueBallReturning = 2, eCleared = 40 };

    void Bind(Fields& fields) override;
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void SetBallsPosition(int level);
    void Play();
    void AwaitCueBall();
    void TakeReserveBall();
    void AwaitLastDrop();
    void AnimateBalls();
    void HandleHollInEvent(BilliardBall& ball);
    void HandleMyBallInEvent(BilliardBall& ball);
    void Pocket(BilliardBall& ball);
    void ShowReserve();
    void End(eFinishState state);

    std::vector<Ref<BilliardBall>> m_Balls;
    Ref<BilliardBall> m_MyBall;
    Ref<BilliardStick> m_Stick;
    Ref<BilliardEffect> m_BilliardEffect;
    std::vector<Ref<Sprite>> m_LastOfCount;
    BilliardSwitchButton m_SwitchButton;

    int m_EnableBallCount = 0;  ///< The size of the rack.
    int m_HollInCount = 0;
    int m_RebornCount = 0;  ///< Reserve cue balls; below 0 once the last ball is lost.
    eFinishState m_Ending = eFinishState::eTIME_OUT;
};

}  // namespace fluffin
