#pragma once

#include "frame/consts/Pets.h"
#include "platform/Host.h"
#include "platform/core/Math.h"

namespace fluffin {

/// One step of the step gauge: a bar that full gauges fill, and at its end the place for the step item,
/// which is a footprint or, on the way to a piece of furniture, a brush.
class GrowGaugeParts : public Component {
public:
    static constexpr float PARTS_WIDTH = 70;
    static constexpr int GAUGE_TYPE_MAX = 11;

    void SetGaugeFramePosition(Vec2 position) { m_GaugeFrame->SetPosition(position); }
    Vec2 GetGaugePosition() const { return m_GaugeFrame->Position(); }
    Vec2 GetPresentPosition() const { return m_PresentBase->Position(); }

    void SetPresentType(Consts::eCarePresent type);
    bool isFurniture() const { return m_PresentTypeMemory == Consts::eCarePresent::eFURNITURE; }
    void SetPresentVisible(bool isVisible, bool isAlreadyGet);
    /// From 0 to 1. The bar swells on the way.
    void SetGaugeNum(float fill);
    void SetGaugeType(int colour, bool hasStepItem);
    /// Takes the footprint away.
    void SetDefaultBit();
    /// Makes the bar flash four times.
    void SetUpGaugeFrash();

    /// Aims at the place of its left neighbour, to which `ExecSlideAction` then moves it a frame at a time.
    void SetSlideAction() { targetPos = GetGaugePosition() - Vec2(PARTS_WIDTH, 0); }
    void ExecSlideAction();
    bool isSlideEnd() const;

    /// Has the step item appear in the middle of the screen and fly to its place.
    void InitStepIconProduct();
    /// One frame of that; true once it has landed.
    bool ExecStepIconProduct();

private:
    enum class FlightStep { eLanded = 0, eAppear = 5, eHover = 7, eFly = 10 };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Sprite> StepItemPlace() const { return isFurniture() ? m_PresentType : m_GaugeBit; }
    void ShowStepItemOn(Sprite& sprite) const;
    void Appear();
    void Fly();
    void BeginFlightStep(FlightStep step);

    Ref<Sprite> m_GaugeFrame;
    Ref<ClipSprite> m_Gauge;
    Ref<Sprite> m_GaugeBit;
    Ref<Sprite> m_PresentBase;
    Ref<Sprite> m_PresentType;

    Vec2 GAUGE_BASE_SIZE{0};
    float BIT_FIRST_ANGLE = 0;
    Consts::eCarePresent m_PresentTypeMemory = Consts::eCarePresent::eLEAD;
    int m_typenum = 0;
    bool m_isFrash = false;
    float m_FrashCount = 0;
    Vec2 targetPos{0};

    Ref<Sprite> m_StepProductSprite;
    Vec2 BIT_BASE_SIZE{0};
    float m_StepProductCount = 0;
    FlightStep m_StepProductSequence = FlightStep::eLanded;
};

}  // namespace fluffin
