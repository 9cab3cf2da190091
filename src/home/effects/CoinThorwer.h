#pragma once

#include "platform/Host.h"

namespace fluffin {

class PlayerUI;

/// Small coins that fly to one place, one after another. It only shows them; the caller has paid them already.
class CoinThorwer : public Component {
public:
    void InitiazeAction(int coinCount, Vec2 start, Vec2 target, bool isSelfDelete);
    /// The status bar then counts up to the player's coins once the last one is on its way.
    void SetPlayerUI(Ref<PlayerUI> statusBar) { m_PlayerUI = statusBar; }
    /// Holds back the coins that `InitiazeAction` has prepared.
    void SetAddDelay(float ticks);

private:
    enum class Step { eIdle = 0, eLaunching = 10, eLanding = 20, eDone = 50 };

    struct CoinObj {
        Ref<Sprite> m_CoinSpr;
        float m_Delay;
        bool isActionRun = false;
    };

    void Bind(Fields& fields) override { BIND(m_CoinBase); }
    void OnUpdate() override;
    void Launch();
    void Land();

    Ref<Sprite> m_CoinBase;
    std::vector<CoinObj> m_CoinObjList;
    Ref<PlayerUI> m_PlayerUI;
    Step m_seq = Step::eIdle;
    bool isFreelExplo = false;
    bool m_isFirst = false;  ///< The status bar has been told.
};

}  // namespace fluffin
