#pragma once

#include "hud/prizes/SparklingReward.h"

namespace fluffin {

/// A prize that shows itself in a flash and, when its owner says so, flies into a button and destroys itself.
class FlyingPrize : public SparklingReward {
public:
    /// Starts the opening with that frame of the icon's sheet.
    void SetInitilize(int frame);
    /// Called in every frame of the opening.
    void ExecAction();
    /// The opening is over, or has not begun.
    bool isEndAction() const { return m_ProSeq == Step::eResting; }
    void SetFinalAction(Vec2 target);
    /// It has arrived, and only its last sparkles are left.
    bool isSpecialEndCheck() const { return m_ProSeq == Step::eFading; }

private:
    enum class Step { eResting = 0, eOpening = 10, eFlying = 50, eArrived = 52, eFading = 55 };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Sprite> m_Icon;
    Ref<Sprite> m_FlushBan;
    Vec2 BASE_POS{0};
    Step m_ProSeq = Step::eResting;
    float m_Count = 0;
};

}  // namespace fluffin
