/*
 * Acts out a spin whose result is already fixed: the wheel pops in, speeds up, and brakes so that
 * the chip m_Spin.target ends at the pointer. OnUpdate drives these steps through m_Sequense. In
 * eStopped it does nothing, and the wheel waits there until StartResultAction is called to show
 * the prize's name.
 */
#include "shops/prizes/WheelManager.h"

#include "frame/data/CommonPetData.h"
#include "shops/prizes/Flash.h"
#include "shops/prizes/WheelChipBase.h"

namespace fluffin {
namespace {

constexpr float ONECHIP_ANGLE = 25.75f;
constexpr float MAX_ROT_SPEED = 25;
constexpr float ADD_SPEED = 0.1f;
constexpr float kPointerAngle = 180;
constexpr float kFullTurn = 360;
constexpr float kBrakingTurns = 2;
/// The share of the top speed at which the wheel starts to slow down.
constexpr float kBrakingShare = 0.75f;
constexpr float kSlowestSpeed = 1;
constexpr int kFirstColorFrame = 3;
constexpr int kColorCount = 7;

void PopIn(Ref<Sprite> sprite) {
    // Shrunk before it is shown, so that it never appears at full size first. Grow watches the
    // action by its name.
    sprite->SetSize({0, 0});
    sprite->SetVisible(true);
    sprite->Actions().Run("SIZE_IN", Action::SizeTo(sprite->BaseSize(), 1, Ease::BackOut));
}

}  // namespace

REGISTER_COMPONENT(WheelManager);

void WheelManager::Bind(Fields& fields) {
    BIND(m_WheelBase, m_WheelBaseEffect, m_ChipList, m_Emblem, m_EmblemText);
}

void WheelManager::Inititialize(const WheelSpin& spin) {
    m_Spin = spin;
    for (int chip = 0; chip < WheelLottery::kChipCount; ++chip) {
        // Seven colours over fourteen chips: chips 0 and 7, the two leads, both get frame 3.
        m_ChipList.at(chip)->Show(m_Spin.chips.at(chip), kFirstColorFrame + chip % kColorCount);
    }
    Turn(0);
    PopIn(m_WheelBase);
    m_Sequense = Step::eGrowing;
}

void WheelManager::OnUpdate() {
    switch (m_Sequense) {
    case Step::eGrowing:
        return Grow();
    case Step::eSpinningUp:
        return SpinUp();
    case Step::eSlowingDown:
        return SlowDown();
    case Step::eResult:
        // This step lasts one update, after which isAllEnd reports true.
        m_Sequense = Step::eFinished;
        return;
    default:
        return;
    }
}

void WheelManager::Grow() {
    AnimateFlash(m_WheelBaseEffect, m_BaseEffectCounter);
    if (m_WheelBase->Actions().isRunning("SIZE_IN")) return;
    m_WheelBaseEffect->SetVisible(false);
    m_Sequense = Step::eSpinningUp;
}

void WheelManager::SpinUp() {
    // At 0.1 per tick the top speed of 25 is reached after about 250 ticks.
    m_NowRotSpeed = std::min(m_NowRotSpeed + Ticks() * ADD_SPEED, MAX_ROT_SPEED);
    Turn(m_NowRotSpeed);
    if (m_NowRotSpeed < MAX_ROT_SPEED) return;
    // m_RecordAddRot is the wheel's present angle, so this is the way to the target plus two
    // turns. For chip 4 with the wheel at 200 degrees it is 103 + 720 - 200 = 623. The extra turns
    // keep it positive wherever the wheel stands.
    m_RemainingRot = m_Spin.target * ONECHIP_ANGLE + kBrakingTurns * kFullTurn - m_RecordAddRot;
    m_Sequense = Step::eSlowingDown;
}

void WheelManager::SlowDown() {
    // The speed follows the distance left: 18.75 at 623 degrees, where the share is capped, and
    // 12.5 at 180. The floor of 1 takes over below 14.4 degrees. Without it the steps would shrink
    // for ever and the wheel would not arrive. The last step overshoots by less than a degree.
    const float speed = std::max(std::min(m_RemainingRot / kFullTurn, kBrakingShare) * MAX_ROT_SPEED, kSlowestSpeed);
    Turn(speed);
    m_RemainingRot -= speed;
    if (m_RemainingRot <= 0) m_Sequense = Step::eStopped;
}

void WheelManager::Turn(float degrees) {
    m_RecordAddRot = Repeat(m_RecordAddRot + degrees, kFullTurn);
    for (int chip = 0; chip < WheelLottery::kChipCount; ++chip) {
        // The turn is subtracted, so a chip stands at kPointerAngle when the wheel has turned by
        // chip * ONECHIP_ANGLE.
        m_ChipList.at(chip)->SetAngle(chip * ONECHIP_ANGLE + kPointerAngle - m_RecordAddRot);
    }
}

void WheelManager::StartResultAction() {
    const WheelPrize& won = GetItemInfo();
    // A lead has no row in the item tables, so its name is given here.
    m_EmblemText->SetText(won.isLead() ? "リード"
                                       : CommonPetData::getInstance().Item(won.ItemType(), won.m_ItemIndex).Name());
    PopIn(m_Emblem);
    m_Sequense = Step::eResult;
}

}  // namespace fluffin
