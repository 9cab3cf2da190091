#pragma once

#include <vector>

#include "frame/consts/Items.h"
#include "platform/Host.h"
#include "platform/core/Math.h"

namespace fluffin {

/// A fish in the pond. It swims about until it is told otherwise.
class FishCtrl : public Component {
public:
    static constexpr int kKindCount = 6;

    void SetInitialize(int kind);
    void SetStopFish() { m_MoveSequence = Motion::eStopped; }
    /// Rushes there and vanishes.
    void SetSpeedUpMoveTarget(Vec2 target);
    /// Leaps out of sight and comes down on the target as the prize.
    void SetUpperFish(Vec2 target, Consts::eItemTypes type, int code);
    bool isMoveEnd() const { return m_MoveSequence == Motion::eStill; }

    /// Faces a point.
    void i_AngleChange(Vec2 point);
    void SetVisible(bool isFishVisible, bool isShadowVisible);
    void SetAlpha(float alpha);

private:
    enum class Motion {
        eStill = 0,
        eChoosing = 10,
        eSwimming = 20,
        eResting = 30,
        eStopped = 35,
        eRushing = 50,
        eLeaping = 100,
        eDropping = 110
    };

    void Bind(Fields& fields) override;
    void OnUpdate() override;

    void Move();
    void ChooseTarget();
    /// True once it is within `reach` of its target.
    bool Approach(float speed, float reach);
    void Leap();
    void Wiggle();

    Ref<Sprite> m_Fish;
    Ref<Sprite> m_FishShadow;
    /// By item type.
    std::vector<Ref<Sprite>> m_ItemIcons;
    Ref<Sprite> m_Prize;

    int m_FishIndex = 0;
    Motion m_MoveSequence = Motion::eChoosing;
    Vec2 m_TargetPos{0};
    float m_Count = 0;
    int m_Angle = 0;
    float m_Force = 0;  ///< Upwards, in units per frame.
    Consts::eItemTypes m_LotteryItemType{};
    int m_LotteryItemIndex = 0;
};

}  // namespace fluffin
