/*
 * Runs the title screen, from the check of network and backend to the choice of the state that
 * play starts in. Exec performs one step a frame, and the methods it calls set m_Step to move on.
 * The network and update checks are made on the first pass only, as isCheckOverLimit records.
 * isFirstBoot, shared by PrepareRoom, Exec and the two GoTo methods, decides whether the pet is
 * shown asleep and then woken, or the game is entered directly.
 */
#include "main/states/StateTitle.h"

#include "frame/Controls.h"
#include "frame/ConvenienceVliable.h"
#include "frame/Global.h"
#include "frame/MainManager.h"
#include "frame/MainResourceManager.h"
#include "frame/SceneManager.h"
#include "frame/consts/Pets.h"
#include "frame/consts/Player.h"
#include "home/UserInterface.h"
#include "hud/PlayerUI.h"
#include "online/AplicationUpdateWindow.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/backend/MyMobileBackEnd.h"
#include "online/notices/InfomationWindow.h"
#include "pet/PetModelManager.h"
#include "platform/net/Http.h"
#include "platform/net/ServiceSettings.h"
#include "shops/room/RoomLayoutManager.h"
#include "talk/CalenderEvent.h"
#include "walk/field/WallManager.h"

namespace fluffin {
namespace {

using Tutorial = Consts::eTUTORIAL_FLAG;

constexpr int TIME_OUT_SECOND = 120;
/// The wait counts 60 ticks to its second, so it really lasts 115.2 s.
constexpr float kWaitTicksPerSecond = 60;
constexpr float kBackdropDepth = 10;

MainManager& Main() {
    return MainManager::GetInstance();
}

void CreateUserInterface() {
    Main().m_UserInterface = MainResourceManager::CreateBehaviourObject<UserInterface>("UserInterFace");
    // The pet manager must exist by now; MainManager::OnCreate makes it before it enters the first
    // state.
    Main().Hud().SetPetModelManager(Main().m_PetModelManager);
}

}  // namespace

REGISTER_STATE(eTitle, StateTitle);

void StateTitle::Enter() {
    m_Step = Step::eStart;
    Main().Sequence = 0;
    m_Screen.emplace();
    // The checks are behind us on a later visit, so there is nothing to wait for.
    if (isCheckOverLimit) m_Screen->HideLoadingTexts();
    InfomationWindow::InfomationLoad();
    // The interface outlives the title, so a return from play finds it in place.
    if (!Main().m_UserInterface) CreateUserInterface();
    PrepareRoom();
    SceneManager::GetInstance().StartFadeOut();
}

/// Sets up what comes into view when the title fades away.
void StateTitle::PrepareRoom() {
    Ref<Sprite>& backdrop = Main().m_MainBack;
    if (!backdrop) backdrop = MainResourceManager::SpriteResouceLoadAndCreateSprite("Main/Prototypes/MainBack");
    backdrop->SetDepth(kBackdropDepth);
    backdrop->SetFrame(kBackRoom);

    PetModelManager& pet = Main().Pet();
    // Once the pet counts as run away, the title does not check again.
    if (!pet.m_IsHomeRunAway) pet.m_IsHomeRunAway = pet.HomeRunAwayCheck();
    const bool isNewPlayer = Global::GetInstance().m_TutrialFlag == Tutorial::eTUTORIAL_START;
    const bool isPetAtHome = !pet.m_IsHomeRunAway && pet.isPetPutinOK() && !isNewPlayer;

    pet.SetPetModelVisible(isPetAtHome);
    // With no pet at home there is nobody to wake, so the bedroom is skipped now and eExit later
    // leads to GoToGame.
    if (!isPetAtHome) isFirstBoot = false;
    if (isFirstBoot) PutPetToBed();
}

void StateTitle::PutPetToBed() {
    PetModelManager& pet = Main().Pet();
    pet.SetDefaultPositon();
    pet.LieLow();
    pet.SetBedInPosition();
    // PrepareRoom has just set up the living room; this and the new backdrop frame replace it, so
    // the method must run last there.
    pet.SetRoomModelVisible(false);

    // GoToWakeUp uses the shadow without testing it. It is reached only while isFirstBoot is still
    // true, and then this method has run.
    Ref<Sprite>& shadow = Main().BedShadow;
    if (!shadow) shadow = MainResourceManager::SpriteResouceLoadAndCreateSprite("Main/Prototypes/BedShadow");
    shadow->SetAlpha(1);
    Main().m_MainBack->SetFrame(kBackBedroom);
    Main().i_PetHouseMaking();
}

void StateTitle::Exec() {
    if (isFirstBoot) {
        Main().Pet().LieLow();
    } else {
        Main().Pet().ACT_RollActionPosition();
    }

    switch (m_Step) {
    case Step::eStart:
        if (SceneManager::GetInstance().IsFinishFade()) Begin();
        break;
    case Step::eNet_ConnectCheck:
        CheckNetwork();
        break;
    case Step::eNet_ConnectPop:
        if (m_UpdateWindow->WindowAugMent()) m_Step = Step::eNet_ConnectError;
        break;
    case Step::eNet_ConnectError:
        // Without a network this step has no other way out than quitting.
        if (m_UpdateWindow->TouchEndButton()) Application::Quit();
        break;
    case Step::eUpdateLimitConnectWait:
        WaitForBackend();
        break;
    case Step::eUpdateLimitPop:
        if (m_UpdateWindow->WindowAugMent()) m_Step = Step::eUpdateLimitLoop;
        break;
    case Step::eUpdateLimitLoop:
        if (m_UpdateWindow->TouchEndButton()) m_Step = Step::eJumpUpdatePage;
        break;
    case Step::eJumpUpdatePage:
        Application::OpenUrl(ServiceSettings::Get().StorePage());
        Application::Quit();
        break;
    case Step::eGoTouchWait:
        // Passes one frame before the start button is read.
        m_Step = Step::eTouchWait;
        break;
    case Step::eTouchWait:
        Screen().ShowFriendID();
        Screen().ShowStartButton();
        if (Screen().TouchStartButton()) m_Step = Step::eExitFadeOut;
        break;
    case Step::eExitFadeOut:
        if (!Screen().FadeAway()) break;
        // Dropped as soon as it has faded. The exit step must not call Screen(), which would
        // create a new one.
        m_Screen.reset();
        m_Step = Step::eExit;
        break;
    case Step::eExit:
        isFirstBoot ? GoToWakeUp() : GoToGame();
        break;
    }
}

void StateTitle::Exit() {
    // Does nothing when the fade has already dropped the screen, but covers leaving the title by
    // another way.
    m_Screen.reset();
}

TitleScreen& StateTitle::Screen() {
    // The screen lives from Enter until it has faded away; a step that still asks for it gets a fresh one.
    if (!m_Screen) m_Screen.emplace();
    return *m_Screen;
}

void StateTitle::Begin() {
    SceneManager::GetInstance().ClearFade();
    Main().i_BGMChange(ConvenienceVliable::GetInstance().GetTitleBgmName());
    Main().SetChargeWindowOpenClose(false);
    Main().SetOptionWindowOpenClose(false);
    // The wall manager and the two windows are made after the first state's Enter, so this work
    // has to wait for Begin.
    Main().m_WallManager->WallActivateSwitch(false);
    m_ProductCount = 0;

    if (isCheckOverLimit) {
        Screen().ShowStartButton();
        m_Step = Step::eGoTouchWait;
    } else {
        // Set before the check has an outcome, so a later visit skips it even if this one times
        // out.
        isCheckOverLimit = true;
        m_Step = Step::eNet_ConnectCheck;
    }
}

void StateTitle::CheckNetwork() {
    if (Http::isReachable()) {
        m_Step = Step::eUpdateLimitConnectWait;
        return;
    }
    Screen().HideLoadingTexts();
    OpenMessageWindow(Step::eNet_ConnectPop);
    m_UpdateWindow->SetInterNetNotConnectText();
}

void StateTitle::WaitForBackend() {
    Screen().ShowWaitingDots(m_ProductCount);
    // The limit is 120 * 60 = 7200 ticks. An answer that arrives in the very frame the time runs
    // out still wins, because it is tested first.
    const bool isTimeUp = CountTicks(m_ProductCount, TIME_OUT_SECOND * kWaitTicksPerSecond);
    const MyMobileBackEnd& backend = *Main().m_MobileBackEndManager;

    // Both the backend's update limit and the notices must have arrived; one alone keeps the title
    // waiting.
    if (backend.isEndUpdateLimitGet() && InfomationWindow::m_isLoad) {
        LogIn();
    } else if (isTimeUp || backend.isUpdateLimitLost()) {
        // A request that failed will never be answered, so its wait ends as the time-out would.
        Log::Line("タイムアウト");
        Screen().HideLoadingTexts();
        // The game can still be started after a failed wait, but without the sign-in and the
        // furniture check that LogIn makes.
        m_Step = Step::eGoTouchWait;
    }
}

void StateTitle::LogIn() {
    Log::Line("m_ProductCount = {}", m_ProductCount / kWaitTicksPerSecond);
    PostAnalytics(ePostMessageType::ePOST_LOGIN);
    Screen().HideLoadingTexts();
    CalenderEvent::EventLoad();

    // Returns before any registration or sign-in; from here the steps lead only to the store page
    // and quitting.
    if (Main().m_MobileBackEndManager->isOverLimit(Clock::Now())) {
        OpenMessageWindow(Step::eUpdateLimitPop);
        return;
    }
    // A player without a friend ID is registered, and one who has an ID is signed in with no new
    // registration.
    if (Global::GetInstance().m_FriendID.empty()) {
        MyMobileBackEnd::TryFriendIDRegister();
    } else {
        MyMobileBackEnd::SignIn();
    }
    Main().m_RoomLayoutManager->CheckSpecialFunitures();
    m_Step = Step::eGoTouchWait;
}

void StateTitle::OpenMessageWindow(Step next) {
    m_UpdateWindow =
        MainResourceManager::CreateComponent<AplicationUpdateWindow>("Main/Component/AplicationUpdateWindow");
    // The window exists before the step that uses it. CheckNetwork then replaces its text, while
    // for an update it keeps the text it was created with.
    m_Step = next;
}

void StateTitle::GoToWakeUp() {
    // Cleared so that the next visit to the title shows the ordinary room and ends in GoToGame.
    isFirstBoot = false;
    Main().Hud().SetNormalPosition();
    Main().BedShadow->SetAlpha(1);
    Main().i_PetHouseMaking();
    Main().i_ChangeState(eGameState::eGotoBed);
}

// Tries the destinations in order: tutorial for a new player, then the runaway scene, home, and
// the pet shop when there is no pet to put in the room.
void StateTitle::GoToGame() {
    Global& player = Global::GetInstance();
    PetModelManager& pet = Main().Pet();
    player.m_isTITLE_FIRST_PUSH = true;
    pet.SetDefaultPositon();

    if (player.m_TutrialFlag == Tutorial::eTUTORIAL_START) {
        // Moved on at once, so that a return to the title no longer takes this player for a new
        // one.
        player.m_TutrialFlag = Tutorial::eTUTORIAL_PET_SELECT;
        Main().i_ChangeState(eGameState::eTutorial);
        return;
    }

    player.m_isNAMEINPUT_END = true;
    if (pet.m_IsHomeRunAway) {
        Main().i_ChangeState(eGameState::eHomeRunAway);
    } else if (pet.isPetPutinOK()) {
        pet.PlayVoiceAction(Consts::eVOICE_TIMING::eTITLE_LOGIN);
        pet.ActionStart();
        pet.ACT_BackHomeAction();
        Main().i_ChangeState(eGameState::eMainManu);
    } else {
        SceneManager::GetInstance().ClearFade();
        Main().i_ChangeState(eGameState::ePetShopZwei);
    }
}

}  // namespace fluffin
