#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "pet/actions/PetSteps.h"
#include "pet/model/FloarObjectToys.h"
#include "pet/model/PetModel.h"
#include "pet/record/PetRecord.h"
#include "pet/ui/Affections.h"
#include "platform/Host.h"
#include "platform/graphics/Camera.h"
#include "talk/PetTalk.h"

namespace fluffin {

class CameraAdvance;
class PetActionCapsel;
class RoomFurniture;
class SubPetManager;

enum class eROOM_TYPE { eROOM_NORMAL, eROOM_KITCHEN, eROOM_PHARMACY, eROOM_TOYSTORE };

/// The one pet: its record (see `PetRecord` for gauges, growth and wishes) brought to life in the room.
///
/// It stands on the floor y = 0, z grows away from the camera, and yaw 180 faces the player. Distances and turns are
/// per call; waits are in ticks.
class PetModelManager : public Component, public PetRecord {
public:
    using eROOM_TYPE = fluffin::eROOM_TYPE;

    static constexpr Vec3 BASE_POSITION{0, 0, 0};       ///< The home spot, in front of the camera.
    static constexpr Vec3 DANCE_POSITION{0, 0, 1};      ///< Where tricks are performed on request.
    static constexpr Vec3 SAMPO_BASE_POS{-0.8f, 0, 0};  ///< Where the pet asks for a walk.

    static inline Ref<PetModelManager> m_PetModelManagerInstance;

    // Life cycle, and rules that reach the player's state (PetModelManager.cpp)

    /// Loads the pet and builds its model and balloon.
    void Intialize();
    void SetCamerTransform(Ref<Camera> threeD, Ref<Camera> twoD);
    void ExecFastUpdate() { m_FloarToyModel.FastestUpdate(); }
    /// Grows the pet when it is ready. Returns a `GrowthResult`.
    int CheckGrowUpParameter(bool isCheat);
    void SetDrugItemEffect(const DrugInfo& item);
    /// Counts a mini game played, which tires the pet after the day's first few.
    void MinigamePlaysAction();
    void PlayVoiceAction(eVOICE_TIMING timing) const;

    // The model (manager/PetBody.cpp)

    void SetupModel();
    /// Rebuilds the model, shown and facing the player.
    void Respone() { RebuildModel(true); }
    /// Shows or hides the pet together with a room.
    void SetPetModelVisible(bool isVisible, eROOM_TYPE room = eROOM_TYPE::eROOM_NORMAL);
    void SetPetPosition(float x, float y, float z) { m_PetModel->SetPosition(Vec3(x, y, z)); }
    Vec3 GetPosition() const { return m_PetModel->GetPosition(); }
    Vec3 GetBitePosition() const { return m_BiteTransform->Position(); }
    void SetPetScale(float scale) { m_PetModel->SetScale(scale); }
    void SetPetRotationY(int degrees) { m_PetModel->SetRotateY(degrees); }
    Vec3 GetRotate() const { return {0, m_PetModel->GetRotateY(), 0}; }
    void SetEulerAngleAutoUpdate(bool isUpdate);
    /// Puts the pet on its home spot, idle, to wait a while before it wanders off.
    void SetDefaultPositon();
    void SetDefaultPose() { m_PetModel->SetAction(Clip::kStand); }
    /// Brings the idle on screen in line with the illness.
    void SickCheck() { m_PetModel->CheckSickness(); }
    bool CheckNowAction(std::string_view clip) const { return m_PetModel->CheckNowAction(clip); }

    // Changing pets (manager/PetChange.cpp)

    /// Makes the pet a youngster of that breed, shown.
    void SetFirstPetModel(int id);
    void SetMinimumGrow();
    /// Moves on to the breed's next model; having only one, the pet starts again.
    void GlowUpModel();
    /// Moves on to the next breed.
    void ChangeID();
    /// Makes a bought pet the current one, still hidden; a pet at home goes to the hotel.
    void SetBuyPet(int id, const std::string& name);
    /// Makes a stored pet the current one, still hidden.
    void SetTapPutPet(int index);
    void ChangePutinPet();
    /// Throws, changing nothing, when the text is not one of `GetTakeOverString`.
    void SetTakeOverString(const std::string& text);
    /// Swapping with a second pet in the room is switched off.
    bool PetChangeTiming() const { return false; }
    void ACT_StageOutAndStagenIn();

    // Rooms, dishes and toys (manager/PetProps.cpp)

    void SetRoomModelVisible(bool isVisible, eROOM_TYPE room = eROOM_TYPE::eROOM_NORMAL);
    void SetRedDishVisible(bool isVisible) { ServeDish(*m_DishRed, isVisible); }
    void SetBlueDishVisible(bool isVisible) { ServeDish(*m_DishBlue, isVisible); }
    void SetDishBlueDefaultPos();
    /// Brings out a toy for the action that has just begun; it stays as the floor toy afterwards.
    void CreateToy(int index, int category);
    void DesToy() { m_FloarToyModel.DestroyToyModel(); }
    void ToyVisibleChange(bool isVisible) { m_FloarToyModel.SetVisible(isVisible); }
    void ResetToyAction();

    // The balloon (manager/PetBalloon.cpp)

    /// A line for the balloon, its markers "(;_;)" and "♡" turned into an icon.
    static Affections::TextAffectionInfos i_GetAffectionTextAdvanced(const std::string& text, bool hasHearts,
                                                                     bool isSoliloquy);
    /// Says one line.
    void i_SetAffectionTextAdvanced(const std::string& text, bool isSoliloquy, bool isBig);
    void AffectionBreak() { m_Affection->BreakAllAffection(); }
    /// Holds up the wish of a type for as long as it is called, or clears the balloon.
    void DemandPetRequest(eItemTypes type, bool isVisible);
    /// Shows the most urgent wish every few seconds.
    void UpdateDemandPet();
    void SetZzzzIcon();
    /// Asks for water after a walk.
    void SetSampoBackHome();
    /// What the pet says about its tricks on reaching a growth level.
    static std::string SetGlowMessage(int growsLevel);

    // Talk (manager/PetTalking.cpp)

    void SetterLoopText();
    void i_SetSoliloquyText();
    void SetTodayFirstLoginTalk();
    void SetNormalLogInMessage();
    void SetCalenderEventText(const std::string& text);
    void SetLoginLongSpanText(const std::string& text);
    void SetGaugeUpEventText(int growLevel);
    void SetFriendPresent();
    bool UpdateTalkPet();

    // Scripted actions: call `ActionStart`, then one of them every frame until `ActionEnd`.

    void ActionStart() { ProductSeq = ActionStep::eStart; }
    bool ActionEnd() const { return ProductSeq == ActionStep::eNone; }

    // Arriving and going to bed (actions/PetArrival.cpp)

    void ACT_BackHomeAction();
    void ACT_BuyTheAction();
    void ACT_RunAwayBackHomeAction();
    void ACT_BedIn();
    void ACT_BedOut();
    void ACT_BedOut2();
    void SetBedInPosition();

    // Being cared for (actions/PetCare.cpp)

    void ACT_FoodEat();
    void ACT_DragEat();
    /// Also carries on the other three toy actions after their first frame.
    void ACT_PlayBall();
    void ACT_Disc_Catch();
    void ACT_PlayKit();
    void ACT_Bite();
    void ACT_NO_THANKYOU();
    void ACT_Happy();

    // Poses, which have no steps and may be asked for every frame (actions/PetCare.cpp)

    void ACT_Wash();
    void ACT_NailCut();
    void ACT_BrushTees();
    void NotNailCut();
    void ACT_ANGRY() { Play({"Unwill", Clip::kStand}); }
    void ACT_DANCE() { Play({"Happy", Clip::kStand}); }
    void SetWalkAction() { Play({Clip::kWalkIn, Clip::kWalk}); }
    void LieLow() { m_PetModel->SetAction("Idle_Lie"); }
    void Osuwari() { m_PetModel->SetAction(Clip::kSit); }
    void ShitDown() { Osuwari(); }

    // Tricks and capsules (actions/PetTricks.cpp)

    /// Asks for a trick; one that the pet has yet to learn is ignored.
    void ACT_PETACTIONS(int level);
    /// The scripted action that shows off the newest trick.
    void ACT_ACTION_THANKS();
    void ACT_CAPSEL_INITIALIZE(int capIndex);
    void ACT_CAPCEL_ACTION();
    void ACT_CAPSEL_END();

    // Life in the room (actions/PetIdle.cpp)

    void ACT_RANDOM_MOVE_INIT();
    /// One frame of the pet's own life; with `isTouch` a double tap calls it over.
    void ACT_RANDOM_MOVE(bool isTouch);
    bool CheckPetSampoRequest() const { return ProductSeq == IdleStep::eAskForWalk; }
    /// One frame of listening for a double tap.
    bool ACT_CALL_TOUCH();

    // Wide turns, true once the pet faces `TargetPosition` (actions/PetMotion.cpp)

    /// Always to the right.
    bool ACT_DIRECTION_SETTING_LONGCUT() { return TurnWide(1); }
    /// The long way about in the right half of the room, the short way in the left.
    bool ACT_DIRECTION_SETTING_LONGCUT_LR();

    // Stroking (actions/PetStroking.cpp)

    bool ACT_STROKETIMING_CHECK() const;
    /// Whether the finger strokes the pet in this frame. Starts by turning the pet to the player.
    bool TouchPetStroke();
    /// One frame of stroking; true when it has earned a lead.
    bool ExecPetStroke(bool recoCheck, bool isFocusCheck);
    /// One frame without stroking.
    void NotTouchStroke();

    // Appearances in mini games and on the title (actions/PetCameos.cpp)

    void SetMiniGameModeScale();
    void SetMiniGameScaleDefault() { SetPetScale(1); }
    void MiniGame_PipeConnectSetting(Vec3 targetPos);
    void MiniGame_PipeConnectMoveStart();
    /// True once the pet stands at the dish.
    bool MiniGame_PipeConnectMove();
    void MiniGame_PipeConnectWaterPeroPero();
    void MiniGame_CatcherSetting();
    void MiniGame_CatcherMoved();
    void MiniGame_CatcherResultSetting();
    /// One frame of running in a circle.
    void ACT_RollActionPosition();
    void ACT_DEBUG_PETMOVED();

    Ref<PetModel> m_PetModel;
    Ref<Affections> m_Affection;
    Ref<SubPetManager> m_SubPetManager;
    Ref<RoomFurniture> m_RoomLayoutManager;
    FloarObjectToys m_FloarToyModel;

    int ProductSeq = 0;             ///< An `ActionStep` or an `IdleStep`: the two take turns.
    Vec3 TargetPosition{0};         ///< Where the pet is walking or turning to.
    bool isStrokeVoiceEnd = false;  ///< A stroke is complete and the finger has yet to leave.
    PetTalk m_Talk;
    float TalkTime = 0;
    /// Reports the end of a session of play, on a pause or a quit, before the pet is saved. Set by the main manager.
    std::function<void()> m_OnEndSession;

private:
    static constexpr int kFacingRight = 90;
    static constexpr int kFacingPlayer = 180;
    static constexpr int kFacingLeft = 270;
    static constexpr float kNearlyFacingDegrees = 8;

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;
    void EndSession();

    // manager/PetBody.cpp
    void LoadBreedModel();
    void FindNodes();
    void RebuildModel(bool isVisible);
    void FollowWithShadow();
    void i_SetLoockAtCamera() { isLookAtCamera = true; }
    void i_FaceOfGARO();
    CameraAdvance& PetCamera() const;
    void Play(const ClipList& clips) { m_PetModel->SetActionsList(clips); }
    void PlayWithoutFade(const ClipList& clips);
    bool isPlayingAny(std::initializer_list<std::string_view> clips) const;
    bool isStanding() const { return CheckNowAction(Clip::kStand); }
    bool isSitting() const { return CheckNowAction(Clip::kSit); }
    void PlaceFacingPlayer(Vec3 position);
    void TakeCentreStage();

    // manager/PetChange.cpp
    void SwapWithSecondPet();

    // manager/PetProps.cpp
    void CreateProps();
    void ServeDish(ModelBase& dish, bool isVisible);

    // manager/PetBalloon.cpp
    void Say(const std::vector<std::string>& lines, bool hasHearts = false);
    void AnswerCall();
    void FollowWithBalloon();

    // actions/PetArrival.cpp
    void StartRunningIn(float depth);
    bool RunIn();
    void ArriveAndGreet(const std::vector<std::string>& lines, bool hasHearts);

    // actions/PetCare.cpp
    void Perform(const ClipList& clips);
    void PerformWithoutFades(const ClipList& clips);
    void Gobble();

    // actions/PetMotion.cpp
    float YawToward(Vec3 point) const;
    float AngleTo(Vec3 point) const;
    float DistanceTo(Vec3 point) const { return glm::distance(GetPosition(), point); }
    Vec3 CameraPosition() const;
    void Face(Vec3 point);
    void TurnToward(float yaw, float maxDegrees);
    void StepForward(float length);
    void StartRunning();
    bool ACT_STRAIGHT();
    bool ACT_RUN_STRAIGHT(bool isRunStop = true);
    bool ACT_DIRECTION_SETTING(float degrees);
    bool ACT_DIRECTION_RUN_SETTING(float degrees);
    bool WalkAndTurn(float length, float degrees);
    bool RunAndTurn(float length, float degrees);
    bool TurnWide(float sense);
    bool GiveUpCircling(float degrees);
    void AdvanceTurn(TurnStep& step);
    void ACT_TURN_INIT() { m_TurnActSeq = TurnStep::eStart; }
    bool ACT_TURN();
    void i_LookBackInit();
    bool i_LookBackFace();

    // actions/PetIdle.cpp
    bool isSecondTap();
    bool TryCallBack();
    int MovePatternGetter();
    void ChooseMove();
    void WalkTo(Vec3 target, int step);
    Vec3 DrawStrollTarget() const;
    bool hasWaited(float ticks);
    void FinishMove();
    void Arrive(Vec3 spot, int step);
    void StepStroll();
    void StepWalkRequest();
    void StepTalk();
    void StepToyPlay();
    void StepShowOff();
    void StepCalledOver();
    void StepRequestedTrick();
    void StepSwoop();
    void SetOffOnStroll();
    void SetOffToPlayer();
    bool TurnToToy();
    void StartTalking();
    void i_TalkPoseLottery();

    // actions/PetTricks.cpp
    void ACT_GESTURE_ACTION();

    // actions/PetToyPlay.cpp
    void ActionOnlyStart() { ACT_ONLY_SEQ = ToyPlayStep::eStart; }
    bool ActionOnlyEnd() const { return ACT_ONLY_SEQ == ToyPlayStep::eNone; }
    void ACT_SoloToyPlay();
    void StartToyPlay();
    void BreakOffToyPlay();

    // actions/PetStroking.cpp
    Vec3 PlayerSpot() const;
    bool CheckCameraEyeLine() const;
    bool i_NowPettingActionCheck() const;
    void i_SetStrokeAction();
    void ChangeRandomActionforStroke();

    Ref<Camera> m_ThreeDimantionCamera, m_TwoDimentionCamera;
    Ref<ModelBase> m_Room, m_KitchenRoom, m_PharmacyRoom, m_ToysStoreRoom;
    Ref<ModelBase> m_DishRed, m_DishBlue, m_Toy, m_Shadow;
    Ref<PetActionCapsel> m_petActionCapsel;

    Ref<Object> m_WaisTransform, m_TrunkTransform, m_BiteTransform, m_NeckTransform;
    Ref<Object> m_FaceAnglePartsOne, m_FaceAnglePartsTwo, m_FaceAnglePartsThr;
    bool isLookAtCamera = false;  ///< For this frame: the face turns to the camera by and by.
    float FacePercent = 0;

    Vec3 SPEED_RATE{0.02f};  ///< The breed's walking step.
    TurnStep m_TurnActSeq = TurnStep::eStart;
    TurnStep m_lookSeq = TurnStep::eStart;
    float m_lookCnt = 0;
    int m_CirclingStep = 0;  ///< The step that `m_DegreesCircled` was counted in.
    float m_DegreesCircled = 0;
    float m_WideTurnSense = 0;  ///< 1 or -1 during a wide turn.

    float ACTProductCount = 0;
    float buytheAction = 0;
    float m_ACT_FoodEatPrevPer = 0;
    float ActSpaceTime = 0;
    float ActDoubleTouchCount = 0;
    float StopRandomMoveTime = 0;
    float DemandTime = 0;
    std::deque<int> m_PatternMoveList;
    ToyPlayStep ACT_ONLY_SEQ = ToyPlayStep::eNone;
    ClipList m_GestureActionName;      ///< The trick asked for.
    ClipList m_PlayGestureActionName;  ///< The trick that the pet is on its way to perform.

    Ref<Sprite> StrokeHand;
    float StrokeLength = 0;
    Vec2 PrevPos{0};
    float timeout = 0;  ///< Ticks without stroking.

    int Natiral = 0;  ///< Degrees run round the title's circle.
};

}  // namespace fluffin
