#include "frame/Controls.h"
#include "pet/PetModelManager.h"
#include "pet/model/Heading.h"

namespace fluffin {
namespace {

constexpr Vec3 SPEED_RUN_RATE{0.06f};
constexpr float kRunSteering = 0.5f;
constexpr float kWidestShuffle = 70;  // Wider turns take the half-turn clips.
constexpr float kTurnOnSpotSpeed = 6;
constexpr float ROTATE_ANGLE_MAX = 4;
constexpr float kWideTurnSpeed = 3;
constexpr float kLookBackTicks = 5;

bool isWithinStep(Vec3 way, Vec3 step) {
    return std::abs(way.x) <= step.x && std::abs(way.z) <= step.z;
}

Vec3 StepAlong(Vec3 way, Vec3 speed) {
    const float angle = std::atan2(way.z, way.x);
    return {std::cos(angle) * speed.x, 0, std::sin(angle) * speed.z};
}

}  // namespace

/// A pet that stands on the point itself turns to the player.
float PetModelManager::YawToward(Vec3 point) const {
    return point == GetPosition() ? kFacingPlayer : YawOf(point - GetPosition());
}

/// How far the pet has to turn, -180 to 180, to face the point.
float PetModelManager::AngleTo(Vec3 point) const {
    return DeltaAngle(m_PetModel->GetRotateY(), YawToward(point));
}

Vec3 PetModelManager::CameraPosition() const {
    return m_ThreeDimantionCamera->Owner().Position();
}

void PetModelManager::Face(Vec3 point) {
    if (point == GetPosition()) {
        SetPetRotationY(kFacingPlayer);
    } else {
        m_PetModel->SetRotateQuaternion(point - GetPosition());
    }
}

void PetModelManager::TurnToward(float yaw, float maxDegrees) {
    const float now = m_PetModel->GetRotateY();
    SetPetRotationY(static_cast<int>(now + Clamp(DeltaAngle(now, yaw), -maxDegrees, maxDegrees)));
}

void PetModelManager::StepForward(float length) {
    m_PetModel->SetPosition(GetPosition() + ForwardAt(m_PetModel->GetRotateY()) * length);
}

void PetModelManager::StartRunning() {
    if (!CheckNowAction(Clip::kRun)) Play({Clip::kRunIn, Clip::kRun});
}

/// One step of the walk to `TargetPosition`; true on stopping there.
bool PetModelManager::ACT_STRAIGHT() {
    const Vec3 way = TargetPosition - GetPosition();
    if (isWithinStep(way, SPEED_RATE)) {
        Play({Clip::kWalkOut, Clip::kStand});
        return true;
    }
    const Vec3 step = StepAlong(way, SPEED_RATE);
    m_PetModel->SetRotateQuaternion(step);
    m_PetModel->SetPosition(GetPosition() + step);
    return false;
}

bool PetModelManager::ACT_RUN_STRAIGHT(bool isRunStop) {
    const Vec3 way = TargetPosition - GetPosition();
    if (isWithinStep(way, SPEED_RUN_RATE)) {
        if (isRunStop) Play({Clip::kRunOut, Clip::kStand});
        return true;
    }
    const Vec3 step = StepAlong(way, SPEED_RUN_RATE);
    m_PetModel->SetRotateQuaternionTowars(step, kRunSteering);
    m_PetModel->SetPosition(GetPosition() + step);
    return false;
}

/// One step of the turn to `TargetPosition`; true once the pet faces it.
bool PetModelManager::ACT_DIRECTION_SETTING(float degrees) {
    if (std::abs(AngleTo(TargetPosition)) < degrees) {
        Face(TargetPosition);
        return true;
    }
    TurnToward(YawToward(TargetPosition), degrees);
    return false;
}

bool PetModelManager::ACT_DIRECTION_RUN_SETTING(float degrees) {
    if (std::abs(AngleTo(TargetPosition)) < 2 * degrees) {
        Face(TargetPosition);
        return true;
    }
    TurnToward(YawToward(TargetPosition), degrees);
    return false;
}

bool PetModelManager::ACT_DIRECTION_SETTING_LONGCUT_LR() {
    // Chosen once: halfway round, the long way becomes the short one, and the pet would dither there for ever.
    if (m_WideTurnSense == 0) {
        const float shortWay = std::copysign(1.0f, AngleTo(TargetPosition));
        m_WideTurnSense = GetPosition().x > 0 ? -shortWay : shortWay;
    }
    if (!TurnWide(m_WideTurnSense)) return false;
    m_WideTurnSense = 0;
    return true;
}

bool PetModelManager::TurnWide(float sense) {
    if (std::abs(AngleTo(TargetPosition)) < ROTATE_ANGLE_MAX) {
        Face(TargetPosition);
        return true;
    }
    SetPetRotationY(static_cast<int>(m_PetModel->GetRotateY() + sense * kWideTurnSpeed));
    return false;
}

bool PetModelManager::WalkAndTurn(float length, float degrees) {
    StepForward(length);
    return ACT_DIRECTION_SETTING(degrees) || GiveUpCircling(degrees);
}

bool PetModelManager::RunAndTurn(float length, float degrees) {
    StepForward(std::min(length, DistanceTo(TargetPosition)));
    return ACT_DIRECTION_RUN_SETTING(degrees) || GiveUpCircling(degrees);
}

/// A target inside the turning circle never comes in front of the nose: after one full turn the pet just faces it.
bool PetModelManager::GiveUpCircling(float degrees) {
    m_DegreesCircled += degrees;
    if (m_DegreesCircled < 360) return false;
    Face(TargetPosition);
    return true;
}

/// The half-turn clips turn the body round by themselves, so meanwhile the model points away from the target.
void PetModelManager::AdvanceTurn(TurnStep& step) {
    const auto swingTo = [this](float yaw) {
        if (std::abs(DeltaAngle(m_PetModel->GetRotateY(), yaw)) < kTurnOnSpotSpeed) return true;
        TurnToward(yaw, kTurnOnSpotSpeed);
        return false;
    };
    switch (step) {
    case TurnStep::eStart:
        if (std::abs(AngleTo(TargetPosition)) <= kWidestShuffle) {
            SetWalkAction();
            step = TurnStep::eShuffle;
        } else {
            FacePercent = 0;
            step = TurnStep::eStartHalfTurn;
        }
        break;
    case TurnStep::eStartHalfTurn:
        Play(AngleTo(TargetPosition) >= 0 ? ClipList{"Turn_R_in", "Turn_R_out"} : ClipList{"Turn_L_in", "Turn_L_out"});
        step = TurnStep::eSwing;
        break;
    case TurnStep::eSwing:
        if (swingTo(YawToward(TargetPosition) + 180)) step = TurnStep::eWaitTurnIn;
        break;
    case TurnStep::eWaitTurnIn:
        if (!isPlayingAny({"Turn_L_in", "Turn_R_in"})) step = TurnStep::eWaitTurnOut;
        break;
    case TurnStep::eWaitTurnOut:
        if (!m_PetModel->isAnimationEnd()) break;
        Face(TargetPosition);
        PlayWithoutFade({Clip::kStand});
        step = TurnStep::eSettle;
        break;
    case TurnStep::eShuffle:
        if (!swingTo(YawToward(CameraPosition()))) break;
        Face(TargetPosition);
        step = TurnStep::eSettle;
        break;
    case TurnStep::eSettle:
        m_lookCnt = 0;
        step = TurnStep::eTurned;
        break;
    case TurnStep::eTurned:
    case TurnStep::eLookedBack:
        break;
    }
}

/// One frame of turning on the spot to `TargetPosition`; true when done.
bool PetModelManager::ACT_TURN() {
    if (m_TurnActSeq == TurnStep::eTurned) return true;
    if (m_TurnActSeq == TurnStep::eSettle) PlayWithoutFade({Clip::kStand});
    AdvanceTurn(m_TurnActSeq);
    return false;
}

void PetModelManager::i_LookBackInit() {
    m_lookSeq = TurnStep::eStart;
    m_lookCnt = 0;
}

/// As `ACT_TURN`, with a moment's look at the player afterwards.
bool PetModelManager::i_LookBackFace() {
    isStaticFine = true;
    if (m_lookSeq == TurnStep::eLookedBack) return true;
    if (m_lookSeq == TurnStep::eSettle) Play({Clip::kStand});
    if (m_lookSeq == TurnStep::eTurned && CountTicks(m_lookCnt, kLookBackTicks)) m_lookSeq = TurnStep::eLookedBack;
    AdvanceTurn(m_lookSeq);
    return false;
}

}  // namespace fluffin
