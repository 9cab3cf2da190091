/*
 * Scripts the pet's entrances and exits as steps kept in `ProductSeq`, one call per frame from
 * `eStart` until `eNone`. Entrances share `StartRunningIn`, which sets the pet down at a depth,
 * and `RunIn`, which brings it forward to z = 0. A greeting or a run off to the side may follow,
 * while going to bed walks the other way, into the depth.
 */
#include "frame/Controls.h"
#include "pet/PetModelManager.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr float kDoorDepth = 3;
constexpr float kBedDepth = 4;
constexpr float kOffStageX = 5;
constexpr float kStride = 0.05f;
constexpr float kDashStride = 0.06f;
constexpr float kVeerDegrees = 3;
constexpr float kRestAfterArrivalTicks = 120;
constexpr float kGreetingTicks = 240;
constexpr float kMorningCallTicks = 60;

enum GreetingStep { eSitDown = 10, eGreet = 15, eStandUp = 20 };
// The numbers do not give the order of play: `eTurnAway` (3) comes before `eSetOff` (2). They
// share one int with `ActionStep`, so a value that clashes with another case of the same switch
// will not compile.
enum BedInStep { eSetOff = 2, eTurnAway = 3 };
enum BedOutStep { eCall = 9, eDashOff = 10, eVeer = 11, eLeave = 15 };

}  // namespace

void PetModelManager::StartRunningIn(float depth) {
    PlaceFacingPlayer({0, 0, depth});
    Play({Clip::kRun, Clip::kRun});
    ProductSeq = ActionStep::eRunning;
}

/// One stride toward the player; true on stopping at the front.
bool PetModelManager::RunIn() {
    const Vec3 position = GetPosition();
    // Tested before the stride, so the last stride may pass 0 a little; the next call then puts
    // the pet at exactly 0 and stops it. From depth 3, at 0.05 a call, the run takes about 60
    // calls.
    if (position.z > 0) {
        SetPetPosition(position.x, position.y, position.z - kStride);
        return false;
    }
    SetPetPosition(position.x, position.y, 0);
    Play({Clip::kRunOut, Clip::kStand});
    return true;
}

void PetModelManager::ACT_BackHomeAction() {
    isStaticFine = true;
    if (ProductSeq == ActionStep::eStart) {
        m_Affection->SetDefualtPopPosition();
        StartRunningIn(kDoorDepth);
    } else if (ProductSeq == ActionStep::eRunning && RunIn()) {
        StopRandomMoveTime = kRestAfterArrivalTicks;
        ProductSeq = ActionStep::eNone;
    }
}

void PetModelManager::ACT_BuyTheAction() {
    ArriveAndGreet({Text(TID_PET_TALK_010), Text(TID_PET_TALK_038)}, true);
}

void PetModelManager::ACT_RunAwayBackHomeAction() {
    isStaticFine = true;
    ArriveAndGreet({Text(TID_PET_TALK_044), Text(TID_PET_TALK_045), Text(TID_PET_TALK_046)}, false);
}

void PetModelManager::ArriveAndGreet(const std::vector<std::string>& lines, bool hasHearts) {
    switch (ProductSeq) {
    case ActionStep::eStart:
        StartRunningIn(kDoorDepth);
        break;
    case ActionStep::eRunning:
        if (RunIn()) ProductSeq = eSitDown;
        break;
    case eSitDown:
        // `RunIn` has only started the stopping clip, and sitting down before the pet stands would
        // cut it off.
        if (!isStanding()) break;
        Play({Clip::kSitIn, Clip::kSit});
        buytheAction = 0;
        Say(lines, hasHearts);
        ProductSeq = eGreet;
        break;
    case eGreet:
        // Both must be over, the 240 ticks and the talk. `CountTicks` stands first so that the
        // counter also runs while the pet is talking.
        if (!CountTicks(buytheAction, kGreetingTicks) || m_Affection->isNowTalkTime()) break;
        Play({Clip::kSitOut, Clip::kStand});
        ProductSeq = eStandUp;
        break;
    case eStandUp:
        if (isStanding()) ProductSeq = ActionStep::eNone;
        break;
    default:
        break;
    }
}

void PetModelManager::ACT_BedIn() {
    switch (ProductSeq) {
    case ActionStep::eStart:
        Play({"Turn", Clip::kWalk});
        ProductSeq = eTurnAway;
        break;
    case eTurnAway:
        // Walking as the current clip shows that the turn has played out.
        if (!CheckNowAction(Clip::kWalk)) break;
        m_PetModel->FinishFade();  // The clip's half-turn passes to the model; a fade would show both.
        SetPetRotationY(0);
        ProductSeq = eSetOff;
        break;
    case eSetOff:
        // Starting from the home spot makes the walk run from z 0 to 4, about 80 calls at 0.05
        // each.
        m_PetModel->SetPosition(BASE_POSITION);
        SetPetRotationY(0);
        Play({Clip::kWalk, Clip::kWalk});
        ProductSeq = ActionStep::eRunning;
        break;
    case ActionStep::eRunning:
        if (GetPosition().z < kBedDepth) {
            m_PetModel->SetPosition(GetPosition() + Vec3(0, 0, kStride));
            break;
        }
        // The last stride may overshoot, so the depth is pinned to 4, the same depth from which
        // `ACT_BedOut` and `ACT_BedOut2` start.
        SetBedInPosition();
        Play({Clip::kRunOut, Clip::kStand});
        ProductSeq = ActionStep::eNone;
        break;
    default:
        break;
    }
}

void PetModelManager::SetBedInPosition() {
    SetPetPosition(GetPosition().x, GetPosition().y, kBedDepth);
}

void PetModelManager::ACT_BedOut() {
    if (ProductSeq == ActionStep::eStart) {
        StartRunningIn(kBedDepth);
    } else if (ProductSeq == ActionStep::eRunning && RunIn()) {
        // Ends on the frame in which the pet reaches the front, without waiting for the stopping
        // clip.
        ProductSeq = ActionStep::eNone;
    }
}

void PetModelManager::ACT_BedOut2() {
    isStaticFine = true;
    switch (ProductSeq) {
    case ActionStep::eStart:
        StartRunningIn(kBedDepth);
        break;
    case ActionStep::eRunning:
        // `RunIn` moves the pet along z whatever its yaw, so the yaw is held to match the run.
        SetPetRotationY(kFacingPlayer);
        if (!RunIn()) break;
        AnswerCall();
        ACTProductCount = 0;
        ProductSeq = eCall;
        break;
    case eCall:
        if (CountTicks(ACTProductCount, kMorningCallTicks) && !m_Affection->isNowTalkTime()) ProductSeq = eDashOff;
        break;
    case eDashOff:
        // The run in leaves x at 0, so the target lies at x = 5, where `eLeave` also stops.
        TargetPosition = GetPosition() + Vec3(kOffStageX, 0, 0);
        StartRunning();
        ProductSeq = eVeer;
        break;
    case eVeer:
        // Stepping forward while turning draws a curve instead of a turn on the spot. Roughly a
        // quarter turn at 3 degrees a call takes some 30 calls.
        StepForward(kDashStride);
        if (ACT_DIRECTION_SETTING(kVeerDegrees)) ProductSeq = eLeave;
        break;
    case eLeave:
        if (GetPosition().x < kOffStageX) {
            // From here the pet moves along x alone, so a small error in the yaw left by the turn
            // does not change where it ends.
            m_PetModel->SetPosition(GetPosition() + Vec3(kStride, 0, 0));
            break;
        }
        SetPetPosition(kOffStageX, GetPosition().y, GetPosition().z);
        Play({Clip::kRunOut, Clip::kStand});
        ProductSeq = ActionStep::eNone;
        break;
    default:
        break;
    }
}

}  // namespace fluffin
