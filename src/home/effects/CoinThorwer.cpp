/*
 * Prepares a row of hidden coins with staggered delays, launches each when its delay runs out,
 * then hides them as they land. InitiazeAction fills the list and starts the steps that OnUpdate
 * runs; until then the component idles. SetPlayerUI is optional, and without it the flight is
 * purely visual.
 */
#include "home/effects/CoinThorwer.h"

#include "frame/Controls.h"
#include "frame/player/Purse.h"
#include "hud/PlayerUI.h"

namespace fluffin {
namespace {

constexpr float kFlightSeconds = 0.25f;
constexpr float kTicksApart = 6;

}  // namespace

REGISTER_COMPONENT(CoinThorwer);

void CoinThorwer::InitiazeAction(int coinCount, Vec2 start, Vec2 target, bool isSelfDelete) {
    for (int i = 0; i < coinCount; ++i) {
        const Ref<Sprite> coin = Spawn(m_CoinBase, m_CoinBase->Owner().Parent());
        coin->SetPosition(start);
        coin->SetVisible(false);
        coin->Actions().Add("Throw", Action::MoveTo(target, kFlightSeconds));
        // Delays run 0, 6, 12 and so on; with 30 coins the last one waits 29 * 6 = 174 ticks.
        m_CoinObjList.push_back({coin, i * kTicksApart});
    }
    isFreelExplo = isSelfDelete;
    m_seq = Step::eLaunching;
}

void CoinThorwer::SetAddDelay(float ticks) {
    // Reaches only coins already in the list, so call it after InitiazeAction. Adding 12 turns 0,
    // 6, 12 into 12, 18, 24.
    for (CoinObj& coin : m_CoinObjList) coin.m_Delay += ticks;
}

void CoinThorwer::OnUpdate() {
    switch (m_seq) {
    case Step::eIdle:
        break;
    case Step::eLaunching:
        Launch();
        break;
    case Step::eLanding:
        Land();
        break;
    case Step::eDone:
        Destroy();
        break;
    }
}

void CoinThorwer::Launch() {
    bool isAnyWaiting = false;
    for (CoinObj& coin : m_CoinObjList) {
        // The delay goes on falling after the launch; isActionRun is what keeps a coin from being
        // thrown twice.
        coin.m_Delay -= Ticks();
        if (coin.m_Delay > 0) {
            isAnyWaiting = true;
        } else if (!std::exchange(coin.isActionRun, true)) {
            coin.m_CoinSpr->SetVisible(true);
            coin.m_CoinSpr->Actions().Run("Throw");
        }
    }
    if (!isAnyWaiting) m_seq = Step::eLanding;
}

void CoinThorwer::Land() {
    for (const CoinObj& coin : m_CoinObjList) {
        // Coins start in list order with equal flight times, so the first one still flying means
        // those behind it are not done either.
        if (coin.m_CoinSpr->Actions().isRunning("Throw")) return;
        coin.m_CoinSpr->SetVisible(false);
        // Happens once, at the first coin found landed, with the purse read at that moment.
        if (m_PlayerUI && !std::exchange(m_isFirst, true)) m_PlayerUI->SetCalcCoinUpdater(Purse::Coins());
    }
    m_seq = isFreelExplo ? Step::eDone : Step::eIdle;
}

}  // namespace fluffin
