/*
 * Leads a second pet through a cycle of walks and sleep, with at most one change of m_MovSeq per
 * ExecUpdate. A step that starts a clip list hands over at once; eChoose, eLieDown and eFallAsleep
 * then wait until the clip they need is current. ChooseMove takes the next step from
 * m_MovePatternList and refills the list when it has run out.
 */
#include "pet/model/SubPetModel.h"

#include "frame/Controls.h"
#include "frame/consts/Pets.h"
#include "pet/model/Heading.h"

namespace fluffin {
namespace {

constexpr int SLEEP_MINUTE = 60;
constexpr float kSleepTicks = SLEEP_MINUTE * 60;
constexpr float kRoamHalfWidth = 8;
constexpr float kRoamNearest = 4.5f;
constexpr float kRoamFarthest = 6;
constexpr int kFewestWalks = 4;
constexpr int kMostWalks = 7;
constexpr Vec3 kShadowLift{0, 0.01f, 0};
constexpr float kNearClipEnd = 0.85f;

constexpr float kArrivedWithin = 0.5f;
constexpr float kSteering = 2;
constexpr float kSlowest = 0.1f;
constexpr float kFastestStraight = 0.35f;
constexpr float kBraking = 0.99f;
constexpr float kQuickening = 1.01f;
constexpr float kStridePerSpeed = 0.075f;

}  // namespace

REGISTER_COMPONENT(SubPetModel);

void SubPetModel::CreateModel(std::string_view modelPath, int petId) {
    m_Model.CreateModel(modelPath, true);
    m_Model.AllDefaultWrapModeAnimationChange(WrapMode::ClampForever);
    m_Model.SetParent(Owner());
    m_ShadowModel.CreateModel(Consts::ShadowModelPath, false);
    // Placed first and attached afterwards: SetParent keeps the world placement, so the shadow
    // then follows the model at this height.
    m_ShadowModel.SetPosition(m_Model.GetPosition() + kShadowLift);
    m_ShadowModel.SetParent(m_Model.GetTransform());
    m_ModelPath = modelPath;
    m_PetID = petId;
}

void SubPetModel::ExecUpdate() {
    // Advanced before isStanding is read, so the step sees the clip that is current now.
    m_Model.AdvanceQueue();
    const bool isStanding = m_Model.CheckNowAction(Clip::kStand);
    switch (m_MovSeq) {
    case Step::eWake:
        m_Model.SetActionsList({"Sleep_out", Clip::kStand});
        m_Model.SetWakeUpTexture(m_ModelPath, m_PetID);
        m_MovSeq = Step::eChoose;
        break;
    case Step::eChoose:
        if (isStanding) ChooseMove();
        break;
    case Step::eSetOff:
        m_Target = {Random::Range(-kRoamHalfWidth, kRoamHalfWidth), 0, Random::Range(kRoamNearest, kRoamFarthest)};
        if (isStanding) m_Model.SetActionsList({Clip::kWalkIn, Clip::kWalk});
        m_MovSeq = Step::eWalk;
        break;
    case Step::eWalk:
        if (!MoveToTarget()) break;
        m_Model.SetActionsList({Clip::kWalkOut, Clip::kStand});
        m_MovSeq = Step::eChoose;
        break;
    case Step::eGetSleepy:
        m_MovSeq = Step::eLieDown;
        break;
    case Step::eLieDown:
        if (!isStanding) break;
        m_Model.SetActionsList({"Sleep_in", "Sleep"});
        m_MovSeq = Step::eFallAsleep;
        break;
    case Step::eFallAsleep:
        // Sleep follows only when Sleep_in has ended, so the sleep texture does not appear while
        // the pet is still lying down.
        if (!m_Model.CheckNowAction("Sleep")) break;
        m_Model.SetSleepTexture(m_ModelPath, m_PetID);
        m_Counter = 0;
        m_MovSeq = Step::eSleep;
        break;
    case Step::eSleep:
        if (CountTicks(m_Counter, kSleepTicks)) m_MovSeq = Step::eWake;
        break;
    }
}

void SubPetModel::SetAnimationEndFrame() {
    m_Model.SeekAnimation(kNearClipEnd);
}

void SubPetModel::ChooseMove() {
    if (m_MovePatternList.empty()) {
        // The limit is drawn anew on each turn, so four walks are certain and each further one
        // depends on a new draw.
        while (std::ssize(m_MovePatternList) < Random::Range(kFewestWalks, kMostWalks + 1)) {
            m_MovePatternList.push_back(Step::eSetOff);
        }
        m_MovePatternList.push_back(Step::eGetSleepy);
    }
    m_MovSeq = m_MovePatternList.front();
    m_MovePatternList.pop_front();
}

/// It slows down in a bend and speeds up on the straight. True on arrival.
bool SubPetModel::MoveToTarget() {
    const Vec3 way = m_Target - m_Model.GetPosition();
    if (glm::length(way) < kArrivedWithin) return true;

    const float wanted = DeltaAngle(m_Model.GetRotateY(), YawOf(way));
    // Turns at most 2 degrees a call: with 20 wanted it turns 2, with 1.5 it lands on the heading.
    const float yaw = m_Model.GetRotateY() + Clamp(wanted, -kSteering, kSteering);
    const bool isTurning = std::abs(wanted) >= kSteering;
    // Slowing down tightens the bend. At 0.35 a step is 0.026 long, and 2 degrees a step make a
    // circle of radius 0.75, which could run round the target outside the arrival distance of 0.5;
    // at 0.1 the radius is 0.21.
    m_MoveVelosity = isTurning ? Clamp(m_MoveVelosity * kBraking, kSlowest, 1)
                               : Clamp(m_MoveVelosity * kQuickening, kSlowest, kFastestStraight);
    m_Model.SetRotate(Vec3(0, yaw, 0));
    AddPosition(ForwardAt(yaw) * m_MoveVelosity * kStridePerSpeed);
    return false;
}

}  // namespace fluffin
