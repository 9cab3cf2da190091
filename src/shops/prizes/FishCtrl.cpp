/*
 * Moves one fish through a small state machine that OnUpdate advances each frame, then fits the
 * sprite's width and the shadow to the result. Left alone, the fish loops through choosing a
 * target, swimming and resting. SetSpeedUpMoveTarget and SetUpperFish break that loop from
 * outside, and both of their paths end in eStill, which isMoveEnd reports. Speeds count per frame,
 * while rests and wiggles count in ticks.
 */
#include "shops/prizes/FishCtrl.h"

#include "frame/Controls.h"
#include "frame/consts/Items.h"
#include "shops/prizes/PrizeIcons.h"

namespace fluffin {
namespace {

constexpr float Y_MAX = 10;
constexpr float Y_MIN = -200;
constexpr float kPondHalfWidth = 240;
constexpr float kShortestSwim = 50;
constexpr float kRestTicks = 45;

// In units per frame.
constexpr float BASE_SPEED = 1;
constexpr float kRushSpeed = 4;
constexpr float kLeapForce = 150;
constexpr float kLeapGravity = 4.9f;
constexpr float kDropGravity = 1.225f;

constexpr float kSwimReach = 1;
constexpr float kDropReach = 10;
constexpr float kWiggleWidth = 15;
/// In degrees per tick.
constexpr int kCalmWiggle = 4;
constexpr int kRushWiggle = 36;
constexpr Vec2 kPrizeSize{64, 64};

/// Each kind has two pictures: facing right, and facing left.
int FishFrame(int kind, bool isFacingLeft) {
    // Kind 2 facing left is frame 5.
    return 2 * kind + (isFacingLeft ? 1 : 0);
}

}  // namespace

REGISTER_COMPONENT(FishCtrl);

void FishCtrl::Bind(Fields& fields) {
    BIND(m_Fish, m_FishShadow, m_ItemIcons);
}

void FishCtrl::OnUpdate() {
    Move();
    Wiggle();
    if (m_Prize) m_Prize->SetSize(kPrizeSize);

    const Vec2 position = m_Fish->Position();
    m_FishShadow->SetX(position.x);
    // The shadow has its full size at the bottom, y = -200, half of it at -95 and none at 10.
    m_FishShadow->SetSize(m_FishShadow->BaseSize() * (Y_MAX - position.y) / (Y_MAX - Y_MIN));
}

void FishCtrl::SetInitialize(int kind) {
    m_FishIndex = kind;
    m_Fish->SetFrame(FishFrame(kind, false));
}

// Does not turn the fish; i_AngleChange does that.
void FishCtrl::SetSpeedUpMoveTarget(Vec2 target) {
    m_TargetPos = target;
    m_MoveSequence = Motion::eRushing;
}

// The prize is only stored here, as its icon has to wait for the top of the leap.
void FishCtrl::SetUpperFish(Vec2 target, Consts::eItemTypes type, int code) {
    m_TargetPos = target;
    m_LotteryItemType = type;
    m_LotteryItemIndex = code;
    m_Force = kLeapForce;
    m_MoveSequence = Motion::eLeaping;
}

void FishCtrl::i_AngleChange(Vec2 point) {
    m_Fish->SetFrame(FishFrame(m_FishIndex, point.x < m_Fish->Position().x));
}

void FishCtrl::SetVisible(bool isFishVisible, bool isShadowVisible) {
    m_Fish->SetVisible(isFishVisible);
    m_FishShadow->SetVisible(isShadowVisible);
}

void FishCtrl::SetAlpha(float alpha) {
    m_Fish->SetAlpha(alpha);
    m_FishShadow->SetAlpha(alpha);
}

void FishCtrl::Move() {
    switch (m_MoveSequence) {
    case Motion::eStill:
    case Motion::eStopped:
        break;
    case Motion::eChoosing:
        ChooseTarget();
        break;
    case Motion::eSwimming:
        if (Approach(BASE_SPEED, kSwimReach)) m_MoveSequence = Motion::eResting;
        break;
    case Motion::eResting:
        if (!CountTicks(m_Count, kRestTicks)) break;
        // Without the reset, the next rest would begin with its time already used up.
        m_Count = 0;
        m_MoveSequence = Motion::eChoosing;
        break;
    case Motion::eRushing:
        if (!Approach(kRushSpeed, kSwimReach)) break;
        // Hidden before eStill is set, so once isMoveEnd holds the fish is already out of sight.
        SetVisible(false, false);
        m_MoveSequence = Motion::eStill;
        break;
    case Motion::eLeaping:
        Leap();
        break;
    case Motion::eDropping:
        // The force is zero or less by now and keeps falling, so its absolute value is a drop
        // speed that grows each frame.
        m_Force -= kDropGravity;
        if (Approach(std::abs(m_Force), kDropReach)) m_MoveSequence = Motion::eStill;
        break;
    }
}

void FishCtrl::ChooseTarget() {
    // Half the fish's width is kept off both edges: one 80 wide gets targets from -200 to 200.
    const float farthest = kPondHalfWidth - m_Fish->Size().x / 2;
    m_TargetPos.x = Random::Range(-farthest, farthest);
    m_TargetPos.y = Random::Range(Y_MIN, Y_MAX);
    // A target nearer than 50 units is dropped; the step stays eChoosing, so the next frame draws
    // again.
    if (glm::distance(m_TargetPos, m_Fish->Position()) < kShortestSwim) return;
    i_AngleChange(m_TargetPos);
    m_MoveSequence = Motion::eSwimming;
}

bool FishCtrl::Approach(float speed, float reach) {
    m_Fish->SetPosition(MoveTowards(m_Fish->Position(), m_TargetPos, speed));
    return glm::distance(m_Fish->Position(), m_TargetPos) <= reach;
}

// The force shrinks by 4.9 before each move, from 150 to -1.9 on the 31st frame, when the fish is
// about 2220 units up. There the fish turns transparent and the icon appears.
void FishCtrl::Leap() {
    m_Force -= kLeapGravity;
    m_Fish->Move({0, m_Force});
    if (m_Force > 0) return;
    m_Fish->SetAlpha(0);
    m_Prize = ShowItemIcon(m_ItemIcons, m_LotteryItemType, m_LotteryItemIndex);
    m_MoveSequence = Motion::eDropping;
}

void FishCtrl::Wiggle() {
    // Only eStill restores the plain size; a resting or stopped fish goes on wiggling.
    if (isMoveEnd()) return m_Fish->SetSize(m_Fish->BaseSize());
    const int speed = m_MoveSequence == Motion::eRushing ? kRushWiggle : kCalmWiggle;
    // A full swing takes 90 ticks when calm and 10 when rushing.
    m_Angle = (m_Angle + speed * static_cast<int>(Ticks())) % 360;
    m_Fish->SetSize(m_Fish->BaseSize() + Vec2(kWiggleWidth * SinDegrees(m_Angle), 0));
}

}  // namespace fluffin
