/*
 * Shows one step of the gauge through sprite frames, a clipped bar and a short item flight. The
 * caller sets the present and the colour first, since they decide which sprite is the item's place
 * and what it looks like. Flashing runs by itself in OnUpdate, but the slide and the flight
 * advance just when the caller runs their Exec methods each frame and asks whether they have
 * ended.
 */
#include "hud/window/GrowGaugeParts.h"

#include "frame/Controls.h"
#include "frame/consts/Pets.h"
#include "frame/consts/ToInt.h"

namespace fluffin {
namespace {

// Each of the three coloured runs holds GAUGE_TYPE_MAX frames: colour 4 has its footprint on 6,
// its fill on 17 and its base on 28. A colour of 11 would read into the next run.
enum {
    kNoFootprintFrame = 1,
    kFirstFootprintFrame = 2,
    kFirstFillFrame = 13,
    kFirstBaseFrame = 24,
    PRESENT_TYPE_BASE_INDEX = 35,
    kBrushFrame = 36,
    kNoBrushFrame = 37,
};

constexpr float kSwell = 1.5f;
constexpr float kFlashTicks = 80;
constexpr float kTicksPerBlink = 20;
constexpr float kSlideStep = 1;  // units per frame

constexpr float kFootprintSize = 32;
constexpr float kBrushSize = 48;
constexpr float kFlightLift = 5;
constexpr float kHoverScale = 3;
constexpr float kAppearTicks = 30;
constexpr float kHoverTicks = 30;
constexpr float kFlyTicks = 60;
constexpr float kFlyStep = 6;  // units and degrees per frame

}  // namespace

REGISTER_COMPONENT(GrowGaugeParts);

void GrowGaugeParts::Bind(Fields& fields) {
    BIND(m_GaugeFrame, m_Gauge, m_GaugeBit, m_PresentBase, m_PresentType);
}

void GrowGaugeParts::OnCreate() {
    GAUGE_BASE_SIZE = m_Gauge->Size();
    BIT_FIRST_ANGLE = m_GaugeBit->Rotation();
}

void GrowGaugeParts::OnUpdate() {
    if (!m_isFrash) return;
    m_isFrash = !CountTicks(m_FrashCount, kFlashTicks);
    // Hidden for the first 10 ticks of each 20. The flag is updated first, so the last frame
    // leaves the bar visible.
    m_Gauge->SetVisible(!m_isFrash || Repeat(m_FrashCount, kTicksPerBlink) > kTicksPerBlink / 2);
}

void GrowGaugeParts::SetPresentType(Consts::eCarePresent type) {
    m_PresentTypeMemory = type;
    m_PresentBase->SetVisible(isFurniture());
    m_PresentType->SetFrame(PRESENT_TYPE_BASE_INDEX + ToInt(type));
    if (isFurniture()) m_PresentType->SetAlpha(1);
}

void GrowGaugeParts::SetPresentVisible(bool isVisible, bool isAlreadyGet) {
    // A place that shows no item stays that way; without this, a taken present would turn up as a
    // brush where none was.
    if (!isVisible && m_PresentType->Alpha() < 1) return;
    const bool hasBrush = isVisible || isAlreadyGet;
    m_PresentType->SetFrame(hasBrush ? kBrushFrame : kNoBrushFrame);
    m_PresentType->SetAlpha(hasBrush ? 1 : 0);
}

void GrowGaugeParts::SetGaugeNum(float fill) {
    m_Gauge->SetClipRect({0, 0, fill, 1});
    // The height peaks halfway: a fill of 0.5 gives 1 + 1.5 = 2.5 times the base, while 0 and 1
    // give the base itself.
    m_Gauge->SetSize({GAUGE_BASE_SIZE.x, GAUGE_BASE_SIZE.y * (1 + kSwell * SinDegrees(180 * fill))});
}

void GrowGaugeParts::SetGaugeType(int colour, bool hasStepItem) {
    m_typenum = colour;
    m_Gauge->SetFrame(kFirstFillFrame + colour);
    m_PresentBase->SetFrame(kFirstBaseFrame + colour);
    m_GaugeBit->SetFrame(hasStepItem ? kFirstFootprintFrame + colour : kNoFootprintFrame);
    // Replaces the item frame chosen by SetPresentType, so the later of the two calls wins.
    m_PresentType->SetFrame(hasStepItem ? kBrushFrame : kNoBrushFrame);
}

void GrowGaugeParts::SetDefaultBit() {
    m_GaugeBit->SetFrame(kNoFootprintFrame);
}

void GrowGaugeParts::SetUpGaugeFrash() {
    m_isFrash = true;
    m_FrashCount = 0;
}

void GrowGaugeParts::ExecSlideAction() {
    SetGaugeFramePosition(MoveTowards(GetGaugePosition(), targetPos, kSlideStep));
}

bool GrowGaugeParts::isSlideEnd() const {
    return glm::distance(GetGaugePosition(), targetPos) < 0.1f;
}

void GrowGaugeParts::ShowStepItemOn(Sprite& sprite) const {
    sprite.SetFrame(isFurniture() ? kBrushFrame : kFirstFootprintFrame + m_typenum);
}

void GrowGaugeParts::InitStepIconProduct() {
    BIT_BASE_SIZE = Vec2(isFurniture() ? kBrushSize : kFootprintSize);
    m_StepProductSprite = Spawn(StepItemPlace(), Owner());
    Sprite& item = *m_StepProductSprite;
    ShowStepItemOn(item);
    item.SetPosition({0, 0});
    item.SetRotation(0);
    item.SetSize({0, 0});
    item.SetAlpha(0);
    item.SetDepth(item.Depth() - kFlightLift);
    BeginFlightStep(FlightStep::eAppear);
}

bool GrowGaugeParts::ExecStepIconProduct() {
    switch (m_StepProductSequence) {
    case FlightStep::eLanded:
        // Also the state before any flight. After Fly lands the item, true comes with the next
        // call.
        return true;
    case FlightStep::eAppear:
        Appear();
        break;
    case FlightStep::eHover:
        if (CountTicks(m_StepProductCount, kHoverTicks)) BeginFlightStep(FlightStep::eFly);
        break;
    case FlightStep::eFly:
        Fly();
        break;
    }
    return false;
}

void GrowGaugeParts::Appear() {
    // Counting first lets the last frame reach full size, 3 * 32 = 96 for a footprint.
    const bool isDone = CountTicks(m_StepProductCount, kAppearTicks);
    const float progress = Clamp01(m_StepProductCount / kAppearTicks);
    m_StepProductSprite->SetAlpha(progress);
    m_StepProductSprite->SetSize(BIT_BASE_SIZE * kHoverScale * progress);
    if (isDone) BeginFlightStep(FlightStep::eHover);
}

void GrowGaugeParts::Fly() {
    if (CountTicks(m_StepProductCount, kFlyTicks)) {
        m_StepProductSprite.Destroy();
        ShowStepItemOn(*StepItemPlace());
        BeginFlightStep(FlightStep::eLanded);
        return;
    }
    Sprite& item = *m_StepProductSprite;
    if (!isFurniture()) {
        // Turns by at most 6 degrees a frame towards the angle read in OnCreate; a brush keeps its
        // rotation of 0.
        item.SetRotation(item.Rotation() + Clamp(DeltaAngle(item.Rotation(), BIT_FIRST_ANGLE), -kFlyStep, kFlyStep));
    }
    item.SetPosition(MoveTowards(item.Position(), StepItemPlace()->Position(), kFlyStep));
    item.SetSize(BIT_BASE_SIZE * Lerp(kHoverScale, 1, m_StepProductCount / kFlyTicks));
}

void GrowGaugeParts::BeginFlightStep(FlightStep step) {
    m_StepProductSequence = step;
    m_StepProductCount = 0;
}

}  // namespace fluffin
