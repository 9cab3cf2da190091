/*
 * Draws the tray and reads its touches, leaving their meaning to the care screen. Initialize comes
 * first, as it picks the sheet on which later item codes are frame numbers. ExecCarchItemforShower
 * carries the icon and keeps m_IsCatch and the distance, from which the bath and the drop screens
 * each take what they need. A new gauge value only sets a target, and OnUpdate slides towards it.
 */
#include "home/care/UseItemUI.h"

#include "frame/Controls.h"
#include "frame/consts/Items.h"
#include "frame/consts/ToInt.h"
#include "hud/GaugeLook.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

struct Look {
    const char* sheet;
    TextKey gaugeLabel, shopLabel;
};

// Indexed by the item type's number, so the rows must keep the order of eItemTypes.
constexpr std::array<Look, ToInt(Consts::eItemTypes::eMax)> kLookByItemType = {{
    {"Items/Food", TID_MAIN_MENU_010, TID_KITCHEN_000},
    {"Items/Drug", TID_MAIN_MENU_012, TID_DRUG_000},
    {"Items/Toys", TID_MAIN_MENU_009, TID_TOYS_000},
    {"Items/Bath", TID_MAIN_MENU_011, TID_SHOWER_000},
}};

constexpr float STEP_FRAME = 10;  // The ticks that a slide of the gauge takes.

constexpr std::array kGaugeFrames = {4, 23, 24, 25};  // By `GaugeLevel`.

}  // namespace

REGISTER_COMPONENT(UseItemUI);

void UseItemUI::Bind(Fields& fields) {
    BIND(m_UseIcon, m_UseDummyLeftIcon, m_UseDummyRightIcon, m_UseIconText, m_UseDummyLeftIconText,
         m_UseDummyRightIconText);
    BIND(m_LeftArrow, m_RightArrow, m_ItemButton, m_ItemIconText, m_CloseButton);
    BIND(m_Gauge, m_GaugeText, m_GaugePercentText, m_WashGauge, m_WashGaugeFrame);
}

void UseItemUI::Initialize(Consts::eItemTypes type, float value) {
    const Look& look = kLookByItemType.at(ToInt(type));
    for (const Ref<Sprite>& icon : {m_UseIcon, m_UseDummyLeftIcon, m_UseDummyRightIcon}) icon->SetSheet(look.sheet, 0);
    m_GaugeText->SetText(Text(look.gaugeLabel));
    m_ItemIconText->SetText(Text(look.shopLabel));
    // With the target already at the value, the first GaugeUpdate finds no change and the gauge
    // opens without a slide.
    TargetGaugeNum = value;
    m_flagGaugeAnimation = false;
    GaugeSet(value);
    ReleaseHand();
    SetWashGaugeVisible(false);
}

void UseItemUI::Show(Sprite& icon, TextSprite& stock, int code, int count) {
    icon.SetVisible(code >= 0);
    stock.SetVisible(code >= 0);
    if (code < 0) return;
    icon.SetFrame(code);
    stock.SetText(fmt::format("x {}", count));
}

void UseItemUI::GaugeSet(float value) {
    m_Gauge->SetFrame(kGaugeFrames.at(GaugeLevel(value)));
    m_Gauge->SetClipRect({0, 0, GaugeFill(value), 1});
    // The cast drops the fraction, so 79.9 reads 79%.
    m_GaugePercentText->SetText(fmt::format("{}%", static_cast<int>(value)));
}

void UseItemUI::GaugeUpdate(float target) {
    // The care screen calls this each frame, and without this check the slide would start over
    // each time.
    if (target == TargetGaugeNum) return;
    PrevGaugeNum = std::exchange(TargetGaugeNum, target);
    m_StepCount = 0;
    m_flagGaugeAnimation = true;
}

void UseItemUI::OnUpdate() {
    if (!m_flagGaugeAnimation) return;
    m_flagGaugeAnimation = !CountTicks(m_StepCount, STEP_FRAME);
    // From 40 to 60, five of the ten ticks show 50. The last frame sets the target itself, so no
    // rounding is left over.
    GaugeSet(m_flagGaugeAnimation ? Lerp(PrevGaugeNum, TargetGaugeNum, m_StepCount / STEP_FRAME) : TargetGaugeNum);
}

void UseItemUI::ReleaseHand() {
    m_IsCatch = false;
    m_UseIcon->SetPosition(m_USEITEM_BASE_POS);
}

// The press catches the icon but returns false. Each further frame returns true, including the one
// of the release, in which m_IsCatch is already false again; ExecCatchItem knows the drop by that.
bool UseItemUI::ExecCarchItemforShower() {
    const bool wasCaught = m_IsCatch;
    if (!wasCaught && !isPressedOver(m_UseIcon)) return false;

    m_IsCatch = true;
    // Measured before the icon moves, while it still lies where the pointer was in the last frame.
    distance = wasCaught ? glm::distance(m_UseIcon->Position(), Input::Position()) : 0;
    m_UseIcon->SetPosition(Input::Position());
    if (!Input::isHeld()) ReleaseHand();
    return wasCaught;
}

bool UseItemUI::TouchCloseButton() {
    return TintButton(m_CloseButton, kSoundNo);
}

bool UseItemUI::TouchItemButton() {
    return TintButton(m_ItemButton);
}

// Touchpad steps of 0.4 add up to 0.4, 0.8 and 1.2, which gives one item in the third frame and
// drops the rest. The sum is cleared even if the arrow is hidden, so a blocked turn is not made up
// for later.
int UseItemUI::TurnWheel() {
    m_WheelNotches += Input::Wheel() + Input::SidewaysWheel();
    const float way = m_WheelNotches >= 1 ? 1 : m_WheelNotches <= -1 ? -1 : 0;
    if (way == 0) return 0;
    // A fast flick gives at most an item a frame.
    m_WheelNotches = 0;
    if (m_IsCatch || !(way > 0 ? m_LeftArrow : m_RightArrow)->isVisible()) return 0;
    PlaySe(kSoundYes);
    return static_cast<int>(way);
}

bool UseItemUI::TouchArrow(Ref<Sprite> arrow) {
    // A hidden arrow keeps its place on the tray, so its visibility is tested as well as the
    // pointer.
    if (!arrow->isVisible() || !isReleasedOver(arrow)) return false;
    PlaySe(kSoundYes);
    return true;
}

}  // namespace fluffin
