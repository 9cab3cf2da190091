/*
 * Plays a one-off reward show in steps driven by OnUpdate: the big coin grows, throws small coins,
 * its sparkle stops and a last count leads to the finished step. SetTargetPosition only stores the
 * goal and reveals the coin; Throw reads that goal later, so it must be set before the growing
 * count ends. Growing and fading share m_Count.
 */
#include "home/effects/CoinPresent.h"

#include "frame/Controls.h"
#include "frame/MainResourceManager.h"
#include "home/effects/CoinThorwer.h"

namespace fluffin {
namespace {

constexpr float kGrowTicks = 90;
constexpr float kStaySeconds = 2;
constexpr float kFadeTicks = 180;
constexpr int kSmallCoins = 30;

}  // namespace

REGISTER_COMPONENT(CoinPresent);

void CoinPresent::Bind(Fields& fields) {
    SparklingReward::Bind(fields);
    BIND(m_CoinSprite, m_CoinNumText);
}

void CoinPresent::SetTargetPosition(Vec2 target, Ref<PlayerUI> statusBar) {
    m_CoinTarget = target;
    m_PlayerUI = statusBar;
    m_Count = 0;
    Reveal(m_CoinSprite);
    PlaySe("BIG_GET");
}

void CoinPresent::SetTargetPosition(Vec2 target, Ref<PlayerUI> statusBar, int coins) {
    m_CoinNumText->SetText(std::to_string(coins));
    SetTargetPosition(target, statusBar);
}

void CoinPresent::OnUpdate() {
    switch (m_Seq) {
    case Step::eGrowing:
        if (CountTicks(m_Count, kGrowTicks)) Throw();
        break;
    case Step::eThrowing:
        // Covers both the wait and the pop-out started in Throw, so the sparkle lasts until the
        // big coin has gone.
        if (m_CoinSprite->Actions().isAnyRunning()) break;
        StopSparkling();
        // The growing step has used this counter up; without the reset the fade would not get its
        // full 180 ticks.
        m_Count = 0;
        m_Seq = Step::eFading;
        break;
    case Step::eFading:
        if (CountTicks(m_Count, kFadeTicks)) m_Seq = Step::eFinished;
        break;
    case Step::eFinished:
        break;
    }
}

void CoinPresent::Throw() {
    m_CoinSprite->Actions().Run("MOVE_SIZE_OUT_TOO",
                                Action::Sequence({Action::Wait(kStaySeconds), PopOut(m_CoinSprite->BaseSize())}));
    const auto thrower = MainResourceManager::CreateComponent<CoinThorwer>("Main/Component/CoinThorwer");
    // The last argument makes the thrower destroy itself after landing, so no reference to it is
    // kept here.
    thrower->InitiazeAction(kSmallCoins, m_CoinSprite->Position(), m_CoinTarget, true);
    thrower->SetPlayerUI(m_PlayerUI);
    // Raised as the throw begins, not when the coins land; isTimming() clears it on reading.
    m_isTimming = true;
    m_Seq = Step::eThrowing;
}

}  // namespace fluffin
