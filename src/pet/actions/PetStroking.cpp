/*
 * Turns finger movement over the pet into petting. TouchPetStroke decides whether a touch counts
 * and first turns the pet to the player if needed; ExecPetStroke then measures the finger's path
 * and picks the clips, and NotTouchStroke clears up afterwards. They share PrevPos and
 * StrokeLength, and steer the pet through ProductSeq and TargetPosition.
 */
#include "frame/Controls.h"
#include "frame/player/Purse.h"
#include "frame/utility/JudgementUtility.h"
#include "pet/PetModelManager.h"
#include "pet/model/CameraAdvance.h"

namespace fluffin {
namespace {

constexpr Rect kStrokeArea{-150, 100, 300, 300};  // From its top left corner.
constexpr float kWithinReach = 2;
constexpr float kOneStroke = 400;
constexpr float kForgetTicks = 60;
constexpr float kTurnDegrees = 3;

}  // namespace

// A waiting pet may be stroked at any distance; in other steps it has to be within 2 of home.
bool PetModelManager::ACT_STROKETIMING_CHECK() const {
    if (!ActionOnlyEnd()) return false;
    return DistanceTo(BASE_POSITION) <= kWithinReach || ProductSeq == IdleStep::eWaitForPlayer;
}

/// The point on the floor below the camera.
Vec3 PetModelManager::PlayerSpot() const {
    return CameraPosition() * Vec3(1, 0, 1);
}

bool PetModelManager::CheckCameraEyeLine() const {
    return std::abs(AngleTo(PlayerSpot())) <= kNearlyFacingDegrees;
}

bool PetModelManager::TouchPetStroke() {
    if (!JudgementUtility::JudgementPointToRect2(Input::Position(), kStrokeArea)) return false;
    if (CheckCameraEyeLine() || ProductSeq == IdleStep::eTurnToBeStroked) return Input::isHeld();

    // The path is measured from PrevPos, so it starts at this touch, not where an earlier one
    // ended. From the next call on, the step alone lets a held finger through, even during the
    // turn.
    PrevPos = Input::Position();
    ACT_TURN_INIT();
    TargetPosition = PlayerSpot();
    BreakOffToyPlay();
    ProductSeq = IdleStep::eTurnToBeStroked;
    return false;
}

bool PetModelManager::ExecPetStroke(bool recoCheck, bool isFocusCheck) {
    const Vec2 finger = Input::Position();
    StrokeHand->SetVisible(true);
    StrokeHand->SetPosition(finger);
    AffectionBreak();
    StrokeLength += glm::distance(PrevPos, finger);
    if (!i_NowPettingActionCheck()) i_SetStrokeAction();
    ChangeRandomActionforStroke();
    if (isFocusCheck) PetCamera().SetFocusMode();

    // The surplus is dropped: 390 plus a movement of 25 makes 415, and the count restarts at 0,
    // not 15.
    if (StrokeLength >= kOneStroke) {
        isStrokeVoiceEnd = true;
        StrokeLength = 0;
        if (recoCheck && Purse::BookStrokeLead()) return true;
    }
    PrevPos = finger;
    return false;
}

bool PetModelManager::i_NowPettingActionCheck() const {
    return isPlayingAny({"Petting", "Sit_Petting", "Down_Petting", "Lie_Petting", "Beg_Petting", "Roll_Petting"});
}

/// The pet enjoys it in whatever pose it is in.
void PetModelManager::i_SetStrokeAction() {
    // During this step ACT_TURN plays and watches its own clips, which a petting clip would cut
    // off.
    if (ProductSeq == IdleStep::eTurnToBeStroked) return;
    if (isPlayingAny({Clip::kSit, "Cut_Claw", "Paw"})) {
        Play({"Sit_Petting", Clip::kSit, Clip::kStand});
    } else if (CheckNowAction("Idle_down")) {
        Play({"Down_Petting", "Idle_down", Clip::kStand});
    } else if (CheckNowAction("Idle_Lie")) {
        Play({"Lie_Petting", "Idle_Lie", "Idle_Lie_out", Clip::kStand});
    } else if (CheckNowAction("Roll")) {
        Play({"Roll_Petting", Clip::kStand});
    } else if (isPlayingAny({"Beg", "Beg_Shake", "Stand_Jump"})) {
        Play({"Beg_Petting", Clip::kStand});
    } else {
        Play({"Petting", Clip::kStand});
    }
}

/// Keeps the pet waiting in front of the player for as long as the stroking lasts.
void PetModelManager::ChangeRandomActionforStroke() {
    if (ProductSeq == IdleStep::eTurnToBeStroked) return;
    ACTProductCount = 0;
    TargetPosition = PlayerSpot();
    ACT_DIRECTION_SETTING(kTurnDegrees);
    ProductSeq = IdleStep::eWaitForPlayer;
}

void PetModelManager::NotTouchStroke() {
    if (isPlayingAny({"Petting", "Drag_In", "Drag_Loop", "Drag_Out", "Beg_Petting", "Down_Petting", "Lie_Petting",
                      "Sit_Petting"})) {
        SetDefaultPose();
    }
    // Short pauses keep the progress: with timeout at 0, a lift of 30 ticks after 300 leaves only
    // 100 to go.
    if (CountTicks(timeout, kForgetTicks)) {
        timeout = 0;
        StrokeLength = 0;
    }
    StrokeHand->SetVisible(false);
    isStrokeVoiceEnd = false;
}

}  // namespace fluffin
