#pragma once

#include "hud/prizes/SparklingReward.h"

namespace fluffin {

class PlayerUI;

/// A big coin that pops up and throws small ones to the status bar. The caller has paid the coins already.
class CoinPresent : public SparklingReward {
public:
    void SetTargetPosition(Vec2 target, Ref<PlayerUI> statusBar);
    /// The same with the amount under the coin.
    void SetTargetPosition(Vec2 target, Ref<PlayerUI> statusBar, int coins);
    /// True once, after the small coins have been thrown.
    bool isTimming() { return std::exchange(m_isTimming, false); }
    bool isEndAnimation() const { return m_Seq == Step::eFinished; }

private:
    enum class Step { eGrowing = 0, eThrowing = 10, eFading = 210, eFinished = 220 };

    void Bind(Fields& fields) override;
    void OnUpdate() override;
    void Throw();

    Ref<Sprite> m_CoinSprite;
    Ref<TextSprite> m_CoinNumText;
    Ref<PlayerUI> m_PlayerUI;
    Vec2 m_CoinTarget{0};
    Step m_Seq = Step::eGrowing;
    float m_Count = 0;
    bool m_isTimming = false;
};

}  // namespace fluffin
