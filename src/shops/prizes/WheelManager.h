#pragma once

#include <vector>

#include "platform/Host.h"
#include "shops/prizes/WheelLottery.h"

namespace fluffin {

class WheelChipBase;

/// The bonus roulette. The owner waits for `isActionEnd`, calls `StartResultAction`, and destroys it after `isAllEnd`.
class WheelManager : public Component {
public:
    using ItemInfo = WheelPrize;
    using eLOTTEY_ITEMINFO = WheelPrize::eLOTTEY_ITEMINFO;

    /// Starts the wheel on a turn whose prize the owner has paid.
    void Inititialize(const WheelSpin& spin);
    /// The wheel has stopped on the winning chip.
    bool isActionEnd() const { return m_Sequense == Step::eStopped; }
    const WheelPrize& GetItemInfo() const { return m_Spin.Prize(); }
    Vec2 GetEmblemPositon() const { return m_Emblem->Position(); }
    /// Shows the prize's name.
    void StartResultAction();
    bool isAllEnd() const { return m_Sequense == Step::eFinished; }

private:
    enum class Step {
        eIdle = 0,
        eGrowing = 5,
        eSpinningUp = 10,
        eSlowingDown = 20,
        eStopped = 30,
        eResult = 50,
        eFinished = 100
    };

    void Bind(Fields& fields) override;
    void OnUpdate() override;

    void Grow();
    void SpinUp();
    void SlowDown();
    void Turn(float degrees);

    Ref<Sprite> m_WheelBase;
    Ref<Sprite> m_WheelBaseEffect;
    std::vector<Ref<WheelChipBase>> m_ChipList;
    Ref<Sprite> m_Emblem;
    Ref<TextSprite> m_EmblemText;

    WheelSpin m_Spin;
    Step m_Sequense = Step::eIdle;
    float m_BaseEffectCounter = 0;
    float m_NowRotSpeed = 0;   ///< Degrees per frame.
    float m_RecordAddRot = 0;  ///< The turn so far, below 360.
    float m_RemainingRot = 0;  ///< Degrees until the wheel stops.
};

}  // namespace fluffin
