/*
 * Runs a game of billiards as a chain of steps. StartPlay racks the balls, and ExecStep works on
 * the current step: in ePlay the player aims, and a lost cue ball leads through eCueBallLost and
 * eCueBallReturning back to ePlay or to the end. Pockets report through m_HollInEvent, whose
 * handlers count target balls and move the step on for the cue ball. End stores the outcome that
 * FinishPlay reads.
 */
#include "actiongames/billiards/Billiards.h"

#include <algorithm>

#include "actiongames/billiards/BilliardBall.h"
#include "actiongames/billiards/BilliardEffect.h"
#include "actiongames/billiards/BilliardRules.h"
#include "actiongames/billiards/BilliardStick.h"

namespace fluffin {
namespace {

constexpr int kPointsPerBallNum = 1;
constexpr int kReserveNum = 2;
constexpr int kClockRunsBelow = 30;

constexpr Vec2 kCueBallSpot{0, 0};
constexpr float kCueBallAwayTicks = 20;

}  // namespace

REGISTER_COMPONENT(Billiards);

Billiards::Billiards()
    : MiniGameBase(eMiniGameIDs::eBilliards,
                   {.countdownBelow = kClockRunsBelow, .isTimeCapped = true, .pauseSteps = {ePlay}}) {}

int Billiards::ShownScore() const {
    return BilliardRules::Score(m_HollInCount, m_RebornCount, Num(kPointsPerBallNum));
}

void Billiards::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_Balls, m_MyBall, m_Stick, m_BilliardEffect, m_LastOfCount);
    fields.Require("m_SwitchButton", m_SwitchButton.m_Sprite);
}

void Billiards::StartPlay() {
    SetBallsPosition(BilliardRules::InitializeGameLevel(GetPlayCount()));
    m_Stick->Initialize();
    m_SwitchButton.ShowMode(m_Stick->isPullMode());
    m_HollInCount = 0;
    m_RebornCount = Num(kReserveNum);
    ShowReserve();
}

void Billiards::ExecStep() {
    // Comes before the clock, so that time cannot run out on a cleared table while the last ball
    // drops.
    if (Sequence == eCleared) return AwaitLastDrop();
    if (isTimeUp()) return End(eFinishState::eTIME_OUT);
    if (m_HollInCount == m_EnableBallCount) return GoTo(eCleared);

    switch (Sequence) {
    case ePlay:
        Play();
        break;
    case eCueBallLost:
        AwaitCueBall();
        break;
    case eCueBallReturning:
        AnimateBalls();
        if (!m_MyBall->isBlinking()) TakeReserveBall();
        break;
    default:
        break;
    }
}

MiniGameBase::Outcome Billiards::FinishPlay() {
    m_Stick->HideArrow();
    return {.score = ShownScore(), .state = m_Ending, .isSuccess = m_Ending == eFinishState::eGreat};
}

void Billiards::SetBallsPosition(int level) {
    const std::span<const Vec2> rack = BilliardRules::Rack(level);
    m_EnableBallCount = std::ssize(rack);
    // All balls are reset and hidden first, so that one left over from a larger rack neither shows
    // nor counts as dropping.
    for (const Ref<BilliardBall>& ball : m_Balls) {
        ball->Initialize();
        ball->SetActive(false);
    }
    for (size_t i = 0; i < rack.size(); ++i) {
        // Needs at least as many balls as the rack has places, up to 10; at throws otherwise.
        m_Balls.at(i)->Place(rack[i]);
        m_Balls.at(i)->m_HollInEvent = std::bind_front(&Billiards::HandleHollInEvent, this);
    }
    m_MyBall->Place(kCueBallSpot);
    m_MyBall->m_HollInEvent = std::bind_front(&Billiards::HandleMyBallInEvent, this);
}

void Billiards::Play() {
    if (TouchStopButton()) return GoTo(ePause);

    AnimateBalls();
    m_SwitchButton.Update();
    if (m_SwitchButton.GetButtonUp()) {
        m_Stick->SetPullMode(!m_Stick->isPullMode());
        m_SwitchButton.ShowMode(m_Stick->isPullMode());
    }
    // A press on the button must not also aim the cue, and the mode has to be switched before Exec
    // aims with it.
    if (!m_SwitchButton.isHold()) m_Stick->Exec();
}

void Billiards::AwaitCueBall() {
    AnimateBalls();
    // While the ball drops, the test ends before Wait is called.
    if (m_MyBall->isDropping() || !Wait(kCueBallAwayTicks)) return;

    m_MyBall->Place(kCueBallSpot);
    m_MyBall->StartBlinkingProduction();
    GoTo(eCueBallReturning);
}

void Billiards::TakeReserveBall() {
    --m_RebornCount;
    ShowReserve();
    // Blink changes only the step, so this gives the ball back its collider and its physics.
    m_MyBall->Initialize();
    // A reserve of 2 goes to 1, 0 and -1: the third loss ends the game, after the ball has come
    // back and blinked.
    if (m_RebornCount >= 0) return GoTo(ePlay);

    m_MyBall->SetActive(false);
    m_Time = 0;
    End(eFinishState::eGAMEOVER);
}

void Billiards::AwaitLastDrop() {
    AnimateBalls();
    if (std::ranges::none_of(m_Balls, &BilliardBall::isDropping)) End(eFinishState::eGreat);
}

void Billiards::AnimateBalls() {
    for (const Ref<BilliardBall>& ball : m_Balls) ball->Exec();
    m_MyBall->Exec();
}

void Billiards::HandleHollInEvent(BilliardBall& ball) {
    // Counted once for each ball: Pocket starts the drop, which turns the collider off and ends
    // the reports.
    ++m_HollInCount;
    Pocket(ball);
}

/// In any other step the cue ball waits in its pocket, which goes on reporting it.
void Billiards::HandleMyBallInEvent(BilliardBall& ball) {
    if (Sequence != ePlay) return;
    Pocket(ball);
    m_Stick->HideArrow();
    GoTo(eCueBallLost);
}

void Billiards::Pocket(BilliardBall& ball) {
    ball.StartHollInProduction();
    Spawn(m_BilliardEffect, Owner())->SetParams(ball.Position(), ball.isCueBall());
}

void Billiards::ShowReserve() {
    for (int i = 0; i < std::ssize(m_LastOfCount); ++i) m_LastOfCount.at(i)->SetVisible(i < m_RebornCount);
}

void Billiards::End(eFinishState state) {
    m_Ending = state;
    GoTo(eResult);
}

}  // namespace fluffin
