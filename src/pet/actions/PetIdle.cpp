/*
 * Runs the pet's own moves and its answer to a call, one frame at a time. ACT_RANDOM_MOVE passes
 * control by ProductSeq to the method for the move under way, which brings the pet nearer to
 * TargetPosition and sets the next step. FinishMove leads back to eChoose, where ChooseMove takes
 * the next pattern from a queue. The moves share ActSpaceTime as their stopwatch and
 * TargetPosition as their goal, so a step relies on the one before it to have set them.
 * TryCallBack breaks into a move by rewriting TargetPosition and ProductSeq.
 */
#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/ParticleManager.h"
#include "pet/PetModelManager.h"
#include "pet/model/CameraAdvance.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

using enum IdleStep::Id;

enum MovePattern { eGoForStroll = 0, eAskToGoOut = 1, eComeToTalk = 2, ePlayWithToy = 4, eComeToShowOff = 5 };

constexpr float FLOAT_RANDOM_MOVE_X_MIN = -8;
constexpr float FLOAT_RANDOM_MOVE_X_MAX = 8;
constexpr float FLOAT_RANDOM_MOVE_Z_MIN = 3;
constexpr float FLOAT_RANDOM_MOVE_Z_MAX = 5.25f;
constexpr float kShortestStroll = 3;
constexpr int kStrollDraws = 14;

// Between 0.1 and 1 from home the pet is too near to walk there and too far off to begin on the
// spot, so ChooseMove starts neither a talk nor a show-off.
constexpr float kAwayFromHome = 1;
constexpr float kOnHomeSpot = 0.1f;
constexpr float kAtDoor = 0.3f;
constexpr float kAtToy = 0.2f;
constexpr float kFarFromHome = 2.5f;

constexpr float kWalkStep = 0.02f;
constexpr float kRunStep = 0.04f;
/// The largest share of the way left that one step may take.
constexpr float kTrickApproach = 0.95f;
constexpr float kSwoopApproach = 0.9f;
/// Degrees a frame.
constexpr float kStrollSteering = 2;
constexpr float kWalkSteering = 3;
constexpr float kRunSteering = 5;
constexpr float kSwoopSteering = 2.5f;
constexpr float kCircleSteering = 1.5f;
constexpr float kGreetWithinDegrees = 70;

constexpr float kDoubleTapTicks = 30;
// These run on one ActSpaceTime from 0: the pet calls at 45, looks at the player up to 60 and
// walks on at 90. The call has to fall before the walk ends the step.
constexpr float kGreetCallTicks = 45;
constexpr float kGreetLookTicks = 60;
constexpr float kGreetTicks = 90;
constexpr float kRestTicks = 120;
constexpr float kAskLookTicks = 90;
constexpr float kTalkTicks = 180;
constexpr float kWaitForPlayerTicks = 360;

constexpr int kFirstShowOffTrick = 3;

/// Turning to this point makes a pet on `spot` face the player.
constexpr Vec3 FrontOf(Vec3 spot) {
    return spot + Vec3(0, 0, -1);
}

std::string DrawWalkPlea() {
    std::vector lines = {Text(TID_PET_TALK_014), Text(TID_PET_TALK_015)};
    if (Global::GetInstance().CheckStrokeRecoveryLife()) lines.push_back(Text(TID_PET_TALK_039));
    lines.push_back(Text(TID_PET_TALK_042));
    return lines[Random::Range(0, static_cast<int>(lines.size()))];
}

}  // namespace

// Drops the move under way and its toy play, so the next step is eChoose. The pattern queue and
// StopRandomMoveTime are kept, and the pet carries on with the pattern that was due.
void PetModelManager::ACT_RANDOM_MOVE_INIT() {
    ActDoubleTouchCount = 0;
    m_GestureActionName.clear();
    BreakOffToyPlay();
    FinishMove();
}

void PetModelManager::ACT_RANDOM_MOVE(bool isTouch) {
    // An illness shows only while the pet is with the player, or strolls unobserved.
    if (ProductSeq < eCalledFarTurn || ProductSeq > eWaitForPlayer) isStaticFine = true;
    if (isTouch && isSecondTap() && TryCallBack()) return;
    ACT_GESTURE_ACTION();
    // GiveUpCircling sums the degrees of one turn. A changed step starts the sum at 0; otherwise a
    // turn would inherit degrees from the last one and snap the pet round too early.
    if (std::exchange(m_CirclingStep, ProductSeq) != ProductSeq) m_DegreesCircled = 0;

    switch (ProductSeq) {
    case eChoose:
        return ChooseMove();
    case eStrollTurn:
    case eStroll:
    case eStrollGreet:
    case eStrollResume:
    case eStrollRest:
        return StepStroll();
    case eDoorTurn:
    case eDoorWalk:
    case eDoorFacePlayer:
    case eAskForWalk:
        return StepWalkRequest();
    case eTalkTurn:
    case eTalkWalk:
    case eTalkFacePlayer:
    case eTalk:
        return StepTalk();
    case eToyTurn:
    case eToyWalk:
    case eToyFacePlayer:
    case eToyPlay:
    case eToyDone:
        return StepToyPlay();
    case eShowOffTurn:
    case eShowOffWalk:
    case eShowOffFacePlayer:
    case eShowOff:
        return StepShowOff();
    case eTrickTurn:
    case eTrickRun:
    case eTrickFacePlayer:
    case eTrickStart:
    case eTrick:
        return StepRequestedTrick();
    case eSwoopTurn:
    case eSwoopOut:
    case eSwoopBend:
    case eSwoopHome:
        return StepSwoop();
    default:
        return StepCalledOver();
    }
}

/// Answers every press with a ripple; true for one that follows another closely.
bool PetModelManager::isSecondTap() {
    // Read before the countdown, so a press still counts on the frame that uses up the last tick.
    // At one tick a frame, a first press sets 30 and a press on any of the next 30 calls is a
    // second tap. It does not restart the window.
    const bool isArmed = ActDoubleTouchCount > 0;
    if (isArmed) ActDoubleTouchCount -= Ticks();
    if (!Input::isPressed()) return false;
    ParticleManager::GetInstance().Create(ParticleManager::ePaticle::Shockwave, Input::Position());
    if (!isArmed) ActDoubleTouchCount = kDoubleTapTicks;
    return isArmed;
}

bool PetModelManager::ACT_CALL_TOUCH() {
    return isSecondTap() && ProductSeq < eCalledLookBack;
}

// Refuses in steps above eTalk (29), so toy play, a show-off or an earlier call runs on. On false
// nothing has changed, and the caller can continue the current step.
bool PetModelManager::TryCallBack() {
    const bool isBehindHome = DistanceTo(BASE_POSITION) >= kAwayFromHome && GetPosition().z > BASE_POSITION.z;
    if (ProductSeq > eTalk || !isBehindHome) return false;
    AnswerCall();
    TargetPosition = BASE_POSITION;
    StartRunning();
    i_LookBackInit();
    ProductSeq = eCalledLookBack;
    return true;
}

// Refills the queue when it is empty, so there is always a pattern to return. A refill has three
// rounds: the first opens with the walk request, the second with the show-off. Each holds one or
// two strolls, toy play and a talk, 11 to 14 patterns in total.
int PetModelManager::MovePatternGetter() {
    if (m_PatternMoveList.empty()) {
        for (const MovePattern opening : {eAskToGoOut, eComeToShowOff, eGoForStroll}) {
            if (opening != eGoForStroll) m_PatternMoveList.push_back(opening);
            // The limit, 1 or 2, is drawn anew at each test. The first test always passes, the
            // second only on a 2 and the third never, which gives one or two strolls.
            for (int strolls = 0; strolls < Random::Range(1, 3); ++strolls) m_PatternMoveList.push_back(eGoForStroll);
            m_PatternMoveList.insert(m_PatternMoveList.end(), {ePlayWithToy, eComeToTalk});
        }
    }
    const int pattern = m_PatternMoveList.front();
    m_PatternMoveList.pop_front();
    return pattern;
}

void PetModelManager::ChooseMove() {
    if (StopRandomMoveTime > 0) {
        StopRandomMoveTime -= Ticks();
        return;
    }
    Random::Range(0, 5);  // Drawn and dropped: it is part of the sequence that a seed stands for.
    const float fromHome = DistanceTo(BASE_POSITION);
    // A pattern is used up even if its condition fails. ProductSeq then stays at eChoose and the
    // next frame tries the following one, as when the pet is already within 0.3 of the door.
    switch (MovePatternGetter()) {
    case ePlayWithToy:
        if (m_FloarToyModel.CheckSettingFloarObject()) WalkTo(BASE_POSITION, eToyTurn);
        break;
    case eAskToGoOut:
        if (DistanceTo(SAMPO_BASE_POS) >= kAtDoor) WalkTo(SAMPO_BASE_POS, eDoorTurn);
        break;
    case eComeToTalk:
        if (fromHome >= kAwayFromHome) WalkTo(BASE_POSITION, eTalkTurn);
        if (fromHome <= kOnHomeSpot) StartTalking();
        break;
    case eComeToShowOff:
        if (fromHome >= kAwayFromHome) WalkTo(BASE_POSITION, eShowOffTurn);
        if (fromHome <= kOnHomeSpot) Arrive(BASE_POSITION, eShowOffFacePlayer);
        break;
    default:
        WalkTo(DrawStrollTarget(), eStrollTurn);
        break;
    }
}

// Takes the first point at least 3 away. After 14 draws that are all too near it returns the last
// one, so the result is within the limits but may be closer than 3.
Vec3 PetModelManager::DrawStrollTarget() const {
    Vec3 target{0};
    for (int draw = 0; draw < kStrollDraws; ++draw) {
        target.x = Random::Range(FLOAT_RANDOM_MOVE_X_MIN, FLOAT_RANDOM_MOVE_X_MAX);
        target.z = Random::Range(FLOAT_RANDOM_MOVE_Z_MIN, FLOAT_RANDOM_MOVE_Z_MAX);
        if (DistanceTo(target) >= kShortestStroll) return target;
    }
    Log::Line("限界");
    return target;
}

void PetModelManager::WalkTo(Vec3 target, int step) {
    TargetPosition = target;
    SetWalkAction();
    ProductSeq = step;
}

/// Goes on to the step in which the pet, now on `spot`, turns to the player.
void PetModelManager::Arrive(Vec3 spot, int step) {
    // hasWaited counts on from whatever ActSpaceTime holds, and ACT_TURN keeps answering true
    // after a finished turn. The step that follows therefore needs both set up afresh here.
    ActSpaceTime = 0;
    TargetPosition = FrontOf(spot);
    ACT_TURN_INIT();
    ProductSeq = step;
}

/// Counts this frame; true once the wait has lasted that long.
bool PetModelManager::hasWaited(float ticks) {
    return CountTicks(ActSpaceTime, ticks);
}

void PetModelManager::FinishMove() {
    ActSpaceTime = 0;
    ProductSeq = eChoose;
}

void PetModelManager::StepStroll() {
    switch (ProductSeq) {
    case eStrollTurn:
        if (WalkAndTurn(kWalkStep, kStrollSteering)) SetOffOnStroll();
        break;
    case eStrollGreet: {
        if (ActSpaceTime <= kGreetLookTicks) i_SetLoockAtCamera();
        // Taken before hasWaited adds this frame's ticks, so that the voice plays once, on the
        // frame that crosses 45: going from 44 to 45 triggers it, going from 45 to 46 does not.
        const bool hasCalled = ActSpaceTime >= kGreetCallTicks;
        if (hasWaited(kGreetTicks)) WalkTo(TargetPosition, eStroll);
        if (!hasCalled && ActSpaceTime >= kGreetCallTicks) PlayVoiceAction(eVOICE_TIMING::eCALL);
        break;
    }
    case eStrollResume:
        if (isStanding()) WalkTo(TargetPosition, eStroll);
        break;
    case eStroll:
        isStaticFine = false;
        if (!ACT_STRAIGHT()) break;
        ActSpaceTime = 0;
        ProductSeq = eStrollRest;
        break;
    case eStrollRest:
        if (hasWaited(kRestTicks)) FinishMove();
        break;
    default:
        break;
    }
}

/// A pet that heads the player's way stops to say hello; one that heads elsewhere thinks aloud.
void PetModelManager::SetOffOnStroll() {
    if (std::abs(m_PetModel->GetRotateY() - YawToward(CameraPosition())) <= kGreetWithinDegrees) {
        Play({Clip::kWalkOut, Clip::kStand});
        ActSpaceTime = 0;
        ProductSeq = eStrollGreet;
        return;
    }
    if (DistanceTo(BASE_POSITION) >= kAwayFromHome && m_Affection->NowAffectionPlanNot()) i_SetSoliloquyText();
    ProductSeq = eStroll;
}

void PetModelManager::StepWalkRequest() {
    switch (ProductSeq) {
    case eDoorTurn:
        if (WalkAndTurn(kWalkStep, kWalkSteering)) ProductSeq = eDoorWalk;
        break;
    case eDoorWalk:
        if (!ACT_STRAIGHT()) break;
        Say({Text(TID_PET_TALK_005), DrawWalkPlea()});
        Arrive(SAMPO_BASE_POS, eDoorFacePlayer);
        break;
    case eDoorFacePlayer:
        if (ACT_TURN()) ProductSeq = eAskForWalk;
        break;
    case eAskForWalk:
        if (ActSpaceTime <= kAskLookTicks && !isIll()) i_SetLoockAtCamera();
        // hasWaited does the counting, so it has to come first; behind the other test it would
        // stand still during the talk. The later of the two conditions ends the move.
        if (hasWaited(kTalkTicks) && !m_Affection->isNowTalkTime()) FinishMove();
        break;
    default:
        break;
    }
}

void PetModelManager::StepTalk() {
    switch (ProductSeq) {
    case eTalkTurn:
        if (WalkAndTurn(kWalkStep, kWalkSteering)) ProductSeq = eTalkWalk;
        break;
    case eTalkWalk:
        if (ACT_STRAIGHT()) Arrive(BASE_POSITION, eTalkFacePlayer);
        break;
    case eTalkFacePlayer:
        if (ACT_DIRECTION_SETTING(kWalkSteering)) StartTalking();
        break;
    case eTalk:
        if (!hasWaited(kTalkTicks) || m_Affection->isNowTalkTime()) break;
        if (isStanding()) {
            Play({Clip::kSitOut, Clip::kStand});
        } else {
            SetDefaultPose();
        }
        FinishMove();
        break;
    default:
        break;
    }
}

// Does not reset ActSpaceTime, which must be 0 for eTalk to last its full time. Arrive provides
// that after a walk, FinishMove when the pet was already at home.
void PetModelManager::StartTalking() {
    i_TalkPoseLottery();
    SetterLoopText();
    ProductSeq = eTalk;
}

void PetModelManager::i_TalkPoseLottery() {
    if (Random::Range(0, 2) == 1) Play({Clip::kSitIn, Clip::kSit});
}

void PetModelManager::StepToyPlay() {
    switch (ProductSeq) {
    case eToyTurn:
        if (TurnToToy()) ProductSeq = eToyWalk;
        break;
    case eToyWalk:
        if (ACT_STRAIGHT()) Arrive(BASE_POSITION, eToyFacePlayer);
        break;
    case eToyFacePlayer:
        if (!ACT_TURN()) break;
        ActionOnlyStart();
        ACT_SoloToyPlay();
        ProductSeq = eToyPlay;
        break;
    case eToyPlay:
        ACT_SoloToyPlay();
        if (ActionOnlyEnd()) ProductSeq = eToyDone;
        break;
    case eToyDone:
        FinishMove();
        break;
    default:
        break;
    }
}

// Beyond 0.2 the pet walks as it turns. Nearer, it turns without stepping: 0.02 forward and 3
// degrees a frame make a circle of radius about 0.38, and a point this close could stay inside it.
// A pet that nearly faces the player is set to that angle at once.
bool PetModelManager::TurnToToy() {
    if (DistanceTo(TargetPosition) > kAtToy) return WalkAndTurn(kWalkStep, kWalkSteering);
    if (std::abs(DeltaAngle(m_PetModel->GetRotateY(), kFacingPlayer)) >= kNearlyFacingDegrees) {
        return ACT_DIRECTION_SETTING(kWalkSteering) || GiveUpCircling(kWalkSteering);
    }
    SetPetRotationY(kFacingPlayer);
    return true;
}

void PetModelManager::StepShowOff() {
    switch (ProductSeq) {
    case eShowOffTurn:
        if (WalkAndTurn(kWalkStep, kWalkSteering)) ProductSeq = eShowOffWalk;
        break;
    case eShowOffWalk:
        if (ACT_STRAIGHT()) Arrive(BASE_POSITION, eShowOffFacePlayer);
        break;
    case eShowOffFacePlayer:
        if (!ACT_DIRECTION_SETTING(kWalkSteering)) break;
        if (const int newest = i_NowPosseCalc() - 1; newest >= kFirstShowOffTrick) {
            ACT_PETACTIONS(Random::Range(kFirstShowOffTrick, newest));
            if (!m_GestureActionName.empty()) Play(m_GestureActionName);
        }
        ProductSeq = eShowOff;
        break;
    case eShowOff:
        if (isStanding() || isSitting()) FinishMove();
        break;
    default:
        break;
    }
}

void PetModelManager::StepCalledOver() {
    switch (ProductSeq) {
    case eCalledLookBack:
        if (i_LookBackFace()) SetOffToPlayer();
        break;
    case eCalledFarTurn:
        if (RunAndTurn(kRunStep, kRunSteering)) ProductSeq = eCalledFarRun;
        break;
    case eCalledNearTurn:
        if (RunAndTurn(kWalkStep, kRunSteering)) ProductSeq = eCalledNearRun;
        break;
    case eCalledFarRun:
    case eCalledNearRun:
        if (ACT_RUN_STRAIGHT()) Arrive(BASE_POSITION, eCalledStop);
        break;
    case eCalledStop:
        Play({Clip::kRunOut, Clip::kStand});
        ProductSeq = eCalledStartCircling;
        break;
    case eCalledStartCircling:
        if (!isStanding()) break;
        // The sign of AngleTo also decides which way ACT_DIRECTION_SETTING turns in the next step,
        // so the clip and the turn agree.
        m_PetModel->SetAction(AngleTo(TargetPosition) > 0 ? "Circle_R" : "Circle_L");
        ProductSeq = eCalledFacePlayer;
        break;
    case eCalledFacePlayer:
        if (!ACT_DIRECTION_SETTING(kCircleSteering)) break;
        Play({Clip::kSit});
        ProductSeq = eWaitForPlayer;
        break;
    case eTurnToBeStroked:
        if (ACT_TURN()) ProductSeq = eWaitForPlayer;
        break;
    case eWaitForPlayer:
        // A held finger keeps the count at 0, so the 360 ticks run from its release.
        if (Input::isHeld()) {
            ActSpaceTime = 0;
        } else if (hasWaited(kWaitForPlayerTicks)) {
            FinishMove();
        }
        break;
    default:
        break;
    }
}

void PetModelManager::SetOffToPlayer() {
    TargetPosition = BASE_POSITION;
    if (DistanceTo(TargetPosition) >= kFarFromHome) {
        StartRunning();
        ProductSeq = eCalledFarTurn;
    } else {
        if (!isPlayingAny({Clip::kRun, Clip::kWalk})) Play({Clip::kRun});
        ProductSeq = eCalledNearTurn;
    }
}

void PetModelManager::StepRequestedTrick() {
    // By number this covers 54 to 56, although eTrickStart (56) runs before eTrick (55). The turn
    // (50) and the run (51) do not touch the camera mode.
    if (ProductSeq >= eTrickFacePlayer) PetCamera().SetMiddleFocusMode();
    switch (ProductSeq) {
    case eTrickTurn:
        // The cap keeps the pet from stepping past its goal: at a distance of 0.03 the step is
        // 0.95 * 0.03 = 0.0285 instead of 0.04.
        if (RunAndTurn(std::min(kRunStep, kTrickApproach * DistanceTo(TargetPosition)), kRunSteering))
            ProductSeq = eTrickRun;
        break;
    case eTrickRun:
        if (ACT_RUN_STRAIGHT()) Arrive(BASE_POSITION, eTrickFacePlayer);
        break;
    case eTrickFacePlayer:
        if (ACT_TURN()) ProductSeq = eTrickStart;
        break;
    case eTrickStart:
        Play(std::exchange(m_PlayGestureActionName, {}));
        m_GestureActionName.clear();
        ProductSeq = eTrick;
        break;
    case eTrick:
        if (isStanding()) FinishMove();
        break;
    default:
        break;
    }
}

// TargetPosition must hold the waypoint on entry; it becomes home only when the pet gets there.
// The bend steers by the angle kFacingPlayer, not by the direction of home, so eSwoopHome still
// has to run to the spot.
void PetModelManager::StepSwoop() {
    switch (ProductSeq) {
    case eSwoopTurn:
        if (RunAndTurn(kRunStep, kWalkSteering)) ProductSeq = eSwoopOut;
        break;
    case eSwoopOut:
        if (!ACT_RUN_STRAIGHT(false)) break;
        Play({Clip::kRun});
        ActSpaceTime = 0;
        TargetPosition = BASE_POSITION;
        ProductSeq = eSwoopBend;
        break;
    case eSwoopBend:
        if (std::abs(m_PetModel->GetRotateY() - kFacingPlayer) <= kSwoopSteering) {
            ProductSeq = eSwoopHome;
            break;
        }
        StepForward(std::min(kRunStep, kSwoopApproach * DistanceTo(TargetPosition)));
        TurnToward(kFacingPlayer, kSwoopSteering);
        break;
    case eSwoopHome:
        if (!ACT_RUN_STRAIGHT()) break;
        Play({Clip::kRunOut, Clip::kSit});
        // The comparison is exact. Any remainder is turned off in eCalledFacePlayer, which then
        // leads to eWaitForPlayer as well.
        Arrive(BASE_POSITION, m_PetModel->GetRotateY() == kFacingPlayer ? eWaitForPlayer : eCalledFacePlayer);
        break;
    default:
        break;
    }
}

}  // namespace fluffin
