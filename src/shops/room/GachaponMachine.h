#pragma once

#include "platform/Host.h"

namespace fluffin {

class Body;
class GachaponBall;
class GahcaCushionBall;

/// The show of a furniture draw, which decides nothing but the capsule's colour.
///
/// Call `LeverGimicExecUpdate` until it is true, `ProductActionInitialize` once, then `ExecProductAction` until true.
class GachaponMachine : public Component {
public:
    /// One frame of the lever; true when it has been pulled far enough and let go.
    bool LeverGimicExecUpdate();
    void ProductActionInitialize();
    /// One frame of the turn and the drop; true once the capsule lies in place.
    bool ExecProductAction();
    /// The capsule's colour.
    int GetBallIndex() const { return m_BallIndex; }

private:
    enum class Step { eIdle = 0, eTurning = 5, eWaiting = 10, eDropping = 25, eResting = 50, eDone = 100 };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void FillDrum();
    void ReturnLever();
    void TurnDrum();
    void GoTo(Step step);

    Ref<GachaponBall> m_BallBase;
    Ref<Body> m_BaseRoot;  ///< The drum.
    Ref<Sprite> m_Lever, m_Arrow;
    Ref<GahcaCushionBall> m_ProductBall;

    Vec2 ARROW_BASE_POSITION{0};
    float m_ArrowProductCount = 0;
    float m_RestAngle = 0;
    float m_DrumAngle = 0;
    int m_BallIndex = 0;
    bool isCatchLever = false;
    Vec2 LeverTouchPos{0};
    Step m_ProductSequence = Step::eIdle;
    float m_ProductCount = 0;
};

}  // namespace fluffin
