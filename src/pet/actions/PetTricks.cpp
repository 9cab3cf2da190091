/*
 * Queues and starts the pet's tricks and plays its capsule scene. A trick is asked for by filling
 * m_GestureActionName, which is emptied when the request is taken up, for a turn or a run to its
 * place, or for immediate play as thanks. The thanks and the capsule scene advance ProductSeq by a
 * step at a time, and the capsule must be created before its scene runs.
 */
#include "frame/MainResourceManager.h"
#include "pet/PetModelManager.h"
#include "pet/actions/PetActionCapsel.h"

namespace fluffin {
namespace {

/// In the order in which they are learned.
const std::array<ClipList, 11> kTricks = {{
    {Clip::kSitIn, Clip::kSit, Clip::kSitOut, Clip::kStand},
    {Clip::kSitIn, "Paw", Clip::kSitOut, Clip::kStand},
    {Clip::kSitIn, "Cut_Claw", Clip::kSitOut, Clip::kStand},
    {"Idle_down_in", "Idle_down", "Idle_down_out", Clip::kStand},
    {"Idle_Lie_in", "Idle_Lie", "Idle_Lie_out", Clip::kStand},
    {"Rotation", Clip::kStand},
    {"Roll", Clip::kStand},
    {"Beg", Clip::kStand},
    {"Jump", Clip::kStand},
    {"Beg_Shake", Clip::kStand},
    {"Stand_Jump", Clip::kStand},
}};

constexpr float kOnStage = 0.5f;
constexpr float kAttentionSpanTicks = 340;
constexpr Vec3 kTowardCamera{0, 0, -5};

// These share ProductSeq and one switch with ActionStep, so their numbers must differ from the
// ActionStep values handled there.
enum CapsuleStep { eChew = 8, eOpen = 9 };

}  // namespace

void PetModelManager::ACT_PETACTIONS(int level) {
    if (level >= i_NowPosseCalc()) return;
    // Levels count from 0. The clamp covers those outside the table: -1 gives the first trick, and
    // 13, if i_NowPosseCalc() allows it, gives the last, index 10.
    m_GestureActionName = kTricks[std::clamp<int>(level, 0, kTricks.size() - 1)];
}

/// Sets off to perform the trick asked for, or lets the request go when the pet is busy.
void PetModelManager::ACT_GESTURE_ACTION() {
    if (m_GestureActionName.empty()) return;
    // Emptied before the checks, so a request made while the pet is busy is dropped instead of
    // being performed later.
    const ClipList trick = std::exchange(m_GestureActionName, {});
    const bool isWaiting = ProductSeq == IdleStep::eWaitForPlayer && ActSpaceTime <= kAttentionSpanTicks;
    const bool isFree = ProductSeq < IdleStep::eWaitForPlayer || isWaiting;
    if (!isFree || !isPlayingAny({Clip::kStand, Clip::kSit, Clip::kWalk})) return;

    BreakOffToyPlay();
    m_PlayGestureActionName = trick;
    ACT_TURN_INIT();
    if (DistanceTo(DANCE_POSITION) <= kOnStage) {
        if (!isWaiting) FacePercent = 0;
        TargetPosition = BASE_POSITION + kTowardCamera;
        ProductSeq = IdleStep::eTrickFacePlayer;
    } else {
        FacePercent = 0;
        TargetPosition = DANCE_POSITION;
        StartRunning();
        ProductSeq = IdleStep::eTrickTurn;
    }
}

void PetModelManager::ACT_ACTION_THANKS() {
    // Tested before the start step, so a trick begun in this call can end in the next one at the
    // earliest.
    if (ProductSeq == ActionStep::eRunning && isStanding()) ProductSeq = ActionStep::eNone;
    if (ProductSeq != ActionStep::eStart || !(isStanding() || isSitting())) return;

    PlaceFacingPlayer(BASE_POSITION);
    // Picks the newest trick: with i_NowPosseCalc() at 3 the level is 2, the Cut_Claw entry.
    ACT_PETACTIONS(i_NowPosseCalc() - 1);
    // Taking the clips out here keeps ACT_GESTURE_ACTION() from performing the trick a second
    // time.
    Play(std::exchange(m_GestureActionName, {}));
    ProductSeq = ActionStep::eRunning;
}

void PetModelManager::ACT_CAPSEL_INITIALIZE(int capIndex) {
    m_petActionCapsel = MainResourceManager::CreateComponent<PetActionCapsel>("Main/Component/PetActionCapsel");
    m_petActionCapsel->i_SetTexture(capIndex);
}

void PetModelManager::ACT_CAPCEL_ACTION() {
    switch (ProductSeq) {
    case ActionStep::eStart:
        TakeCentreStage();
        PlayWithoutFade({"Bite_in_Cap"});
        m_petActionCapsel->SetAction(isCat());
        ProductSeq = ActionStep::eRunning;
        break;
    case ActionStep::eRunning:
        if (!m_petActionCapsel->isEndAnimation()) break;
        m_petActionCapsel->SecondAction();
        Play({isCat() ? "Bite_Cap" : "Bite_Loop_Ball", "Bite_out_Cap", Clip::kSitIn, Clip::kSit});
        ProductSeq = eChew;
        break;
    case eChew:
        if (!m_petActionCapsel->isEndAnimation()) break;
        m_petActionCapsel->ThirdAction();
        ProductSeq = eOpen;
        break;
    case eOpen:
        if (m_petActionCapsel->isEndAnimation()) ProductSeq = ActionStep::eNone;
        break;
    default:
        break;
    }
}

void PetModelManager::ACT_CAPSEL_END() {
    m_petActionCapsel.Destroy();
}

}  // namespace fluffin
