/*
 * Holds the frame of the home screen: entering, the per-frame dispatch, leaving, and helpers for
 * camera, fades and rewards. Enter checks for growth, prepares window and room, and starts either
 * the growth show or the arrival. Exec does the work common to ranges of steps and then offers the
 * current step to each group of handlers, which move on by setting mySeq. Exit hides the window
 * but keeps it for the next visit, and saves player and pet.
 */
#include "home/StateMainMenu.h"

#include "frame/ConvenienceVliable.h"
#include "frame/Global.h"
#include "frame/utility/Bearings.h"
#include "home/state/StrokeHand.h"
#include "home/tutorial/TutorialArrowWindow.h"
#include "hud/MainMenuWindow.h"
#include "hud/PlayerUI.h"
#include "hud/prizes/MagicStarBox.h"
#include "pet/PetModelManager.h"
#include "pet/model/CameraAdvance.h"
#include "pet/model/SubPetManager.h"

namespace fluffin {
namespace {

// In degrees per frame.
constexpr float kFollowPetSpeed = 0.4f;
// Half the following speed: a turn of 30 degrees takes 150 frames.
constexpr float kLookAheadSpeed = 0.2f;

/// A finger held this far from the middle of the screen turns the camera to that side.
constexpr float kLookAsideFrom = 210;
/// It then looks at a point this far ahead and as far aside.
constexpr float kLookAsideReach = 4;

}  // namespace

REGISTER_STATE(eMainManu, StateMainMenu);

// These ranges, like the comparisons in Exec, rest on the order of the Step values. A step
// inserted between two bounds joins that range without any change here.
bool StateMainMenu::isStandingBy(Step step) {
    const auto within = [step](Step first, Step last) { return step >= first && step <= last; };
    return step < Step::eIdle || step == Step::eReviewed || within(Step::eIntroduction, Step::eNextFirstNotice) ||
           within(Step::eStartCalendar, Step::eWelcomeBackCoins) || within(Step::eOpenStreak, Step::eRouletteItem);
}

void StateMainMenu::Enter() {
    const int pattern = Pet().CheckGrowUpParameter(false);
    const bool hasGrown = pattern != GrowthResult::eNothing;
    // Growth is saved at once instead of waiting for the save in Exit.
    if (hasGrown) Player().i_SaveGlobalData();

    // A lesson needs the buttons that the show would carry away, so the pet then grows without one.
    const std::optional<Step> lesson = DueLesson();
    const bool isShowingGrowth = hasGrown && !lesson;

    PrepareWindow(isShowingGrowth);
    PrepareRoom();
    Hud().SetPopPositionUpperWindow();
    Hud().SetPopAction();
    Hud().SetBottomUIHidePosition();
    Hud().SetPetName(Pet().GetPetName());

    // Leaves before the arrival is set up, so the menu does not pop in and mySeq stays at
    // eStartGrowth.
    if (isShowingGrowth) return StartGrowth(pattern);
    m_MainWindow->SetPopAction();
    mySeq = Step::eArrive;
    // Comes after mySeq is set, so that a step chosen by the lesson is not overwritten by eArrive.
    if (lesson) StartLesson(*lesson);
}

void StateMainMenu::PrepareWindow(bool isGrowing) {
    // The window survives Exit, so it is created on the first visit only. A reused one has its
    // growth gauge reset, except when a growth show is about to use it.
    if (!m_MainWindow) {
        Create(m_MainWindow, "Main/Component/MainMenuWindow");
    } else if (!isGrowing) {
        m_MainWindow->i_GrowGaugeReSettings(false);
    }
    m_MainWindow->SetActive(true);
    m_MainWindow->SampoButtonFlashInit();
    m_MainWindow->GaugeInitialize(Pet());
    m_MainWindow->SetSubMenuInitialize();
}

void StateMainMenu::PrepareRoom() {
    Main().i_SetThreeDimentionCameraDefaultSetting();
    Main().m_MainBack->SetFrame(kBackRoom);
    Main().m_MainBack->SetVisible(false);
    Main().i_BGMChange(ConvenienceVliable::GetInstance().GetHomeBGM());

    PetModelManager& pet = Pet();
    pet.AffectionBreak();
    pet.SetPetModelVisible(true);
    pet.m_SubPetManager->AllVisible(true);
    // Coming from a walk, bed or the tutorial, the pet enters through the door action, which the
    // arrival steps continue. From elsewhere it is simply placed in the room, already roaming.
    if (isWalkingIn()) {
        pet.ActionStart();
        pet.ACT_BackHomeAction();
    } else {
        pet.ACT_RANDOM_MOVE_INIT();
        pet.SetDefaultPositon();
    }
}

void StateMainMenu::StartGrowth(int pattern) {
    PetModelManager& pet = Pet();
    pet.AffectionBreak();
    pet.SetDefaultPositon();
    pet.DesToy();
    pet.m_SubPetManager->ExecLock();

    // The growth result is cast unchecked, so its values must match those of eStepProductPattern.
    m_MainWindow->SetGrowUpPositionAndAction(static_cast<MainMenuWindow::eStepProductPattern>(pattern));
    m_MainWindow->SetGrowUpProduction(pet.GetGlow(), pet.GetNowGrowPoint());
    isFirstDanceCheck = false;
    mySeq = Step::eStartGrowth;
}

void StateMainMenu::Exec() {
    // Each step belongs to one group. The copy keeps a step that was just reached from running in the same frame.
    const Step step = mySeq;

    i_AdsArrowUpdate();
    // Tested on the copied step, so roaming begins the frame after eIdle is reached.
    if (step >= Step::eIdle && step < Step::eToPetShop) LetPetRoam();
    // It may have come in looking well, and stands by while the player is welcomed.
    if (isStandingBy(step)) Pet().SickCheck();
    // Refreshed every frame up to the growth show; from there on the gauge is left as StartGrowth
    // set it.
    if (step < Step::eStartGrowth) m_MainWindow->GaugeInitialize(Pet());
    if (step >= Step::eStartStrokeLesson && step < Step::eOpenPhoto) Hud().SetNoChargeMode(true);

    ExecArrival(step);
    ExecButtons(step);
    ExecWalkStart(step);
    ExecSubMenu(step);
    ExecGrowth(step);
    ExecCapsulePrize(step);
    ExecMorning(step);
    ExecLesson(step);
}

void StateMainMenu::Exit() {
    Pet().m_SubPetManager->AllVisible(false);
    m_MainWindow->SetActive(false);
    // Hints and helpers are destroyed, unlike the main window, because each is created again when
    // needed.
    m_AdsDeriWindow.Destroy();
    m_TutoArrowSWindow.Destroy();
    m_StokeHand.Destroy();

    Main().m_MainBack->SetVisible(true);
    Main().m_ModelCamera->Get<CameraAdvance>()->ResetFocus();
    Main().m_gesturecount = 0;

    Player().i_SaveGlobalData();
    Pet().i_SavePetData();
}

void StateMainMenu::CloseMainMenu() {
    // There is no window before the first Enter.
    if (m_MainWindow) m_MainWindow->SetHidePosition();
}

void StateMainMenu::LetPetRoam() {
    PetModelManager& pet = Pet();
    const bool isMenuOpen = mySeq >= Step::eOpenMenu;
    pet.ACT_RANDOM_MOVE(!isMenuOpen);
    Main().i_PetActionGesture();

    if (pet.CheckPetSampoRequest()) {
        m_MainWindow->SampoButtonFlashActoin();
        // While the pet asks for a walk, the camera takes only its depth and keeps x at 0, so it
        // no longer follows the pet sideways.
        i_CameraAngleCtrl({0, 0, pet.GetPosition().z}, kLookAheadSpeed);
    } else {
        m_MainWindow->SampoButtonFlashInit();
        i_CameraAngleCtrl(pet.GetPosition(), kFollowPetSpeed);
    }
    pet.m_SubPetManager->ExecUpdatePets();
}

void StateMainMenu::i_CameraAngleCtrl(Vec3 target, float maxDegrees) {
    Object& camera = Main().m_ModelCamera->Owner();
    const float fingerX = Input::Position().x;
    const bool isLookingAside = Input::isHeld() && std::abs(fingerX) >= kLookAsideFrom;
    // The point is offset from the camera along fixed axes, not along its view. A finger at 250
    // gives (4, 0, 4), which is 45 degrees to one side; -250 gives the same to the other. Exactly
    // 210 already counts.
    if (isLookingAside) target = camera.Position() + Vec3(fingerX > 0 ? 1 : -1, 0, 1) * kLookAsideReach;

    const float yaw = camera.LocalAngles().y;
    const float wanted = ThreeDimentionUtility::FollowTargetAngleYOnly(camera.Position(), target).y;
    // Turns by at most maxDegrees per call: from 10 towards 30 with a limit of 0.4 it reaches
    // 10.4. Pitch and roll are set to zero.
    camera.SetLocalAngles({0, yaw + Clamp(DeltaAngle(yaw, wanted), -maxDegrees, maxDegrees), 0});
}

bool StateMainMenu::isBackFromWalk() {
    const eGameState from = Main().m_ePrevGameState;
    return from == eGameState::eMove || from == eGameState::eGoal || from == eGameState::eReborn;
}

bool StateMainMenu::isWalkingIn() {
    const eGameState from = Main().m_ePrevGameState;
    // Includes every return from a walk, so code that must tell the two apart asks
    // isBackFromWalk() as well.
    return isBackFromWalk() || from == eGameState::eGotoBed || from == eGameState::eTutorial;
}

bool StateMainMenu::isPetTalking() {
    return Pet().m_Affection->isNowTalkTime();
}

// Meant to be polled: false while the fade runs, then it clears the fade and returns true once
// finished.
bool StateMainMenu::EndFade() {
    if (!Fade().IsFinishFade()) return false;
    Fade().ClearFade();
    return true;
}

void StateMainMenu::PayLeads(int count) {
    Player().Pay({.leads = count});
    ShowLeads(count);
}

void StateMainMenu::ShowLeads(int count) {
    const auto box = MainResourceManager::CreateComponent<MagicStarBox>("Main/Component/MagicStarBox");
    box->SetTargetPositionAndActionStart(Hud().m_DummySprite, count);
}

void StateMainMenu::ShowCoins() {
    // Passes the current total, so the coins must have been paid before this call.
    Hud().SetCalcCoinUpdater(Player().Coin);
}

}  // namespace fluffin
