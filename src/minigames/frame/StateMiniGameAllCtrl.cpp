/*
 * Carries a mini game from a dark screen to the way back, one step per frame in Exec. It loads the
 * game, uncovers the screen, waits in the start window, shows the telop and then hands each frame
 * to the game's ExecUpdate. This class watches the game's own sequence through its is... queries
 * and moves m_Sequence to match; the two step numbers are separate. A retry reuses the same game
 * object, while leaving covers the screen again before the object is removed.
 */
#include "minigames/frame/StateMiniGameAllCtrl.h"

#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/MainManager.h"
#include "frame/MainResourceManager.h"
#include "frame/SceneManager.h"
#include "frame/data/games/ItemMiniGame.h"
#include "home/OptionWindowComp.h"
#include "hud/PlayerUI.h"
#include "minigames/frame/MiniGameBase.h"
#include "minigames/frame/Refusals.h"
#include "minigames/frame/windows/MiniGameTotal.h"
#include "online/ads/AdsManager.h"
#include "pet/PetModelManager.h"
#include "platform/graphics/Camera.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr int kAdRewardCoins = 10;
/// Every successful play has the gauge effects of the table's first row.
constexpr eMiniGameIDs kEffectRow{0};

MainManager& Main() {
    return MainManager::GetInstance();
}

void ShowPetFrom(Vec3 cameraPosition, float downwardDegrees) {
    Camera& camera = *Main().m_ModelCamera;
    camera.Owner().SetPosition(cameraPosition);
    camera.Owner().SetAngles({downwardDegrees, 0, 0});
    camera.SetOrthographic(true);
    camera.SetActive(true);
    Main().Pet().SetPetModelVisible(true);
}

/// For the games in which the pet itself takes part.
void StagePet(eMiniGameIDs id) {
    // CreateGame has hidden the pet model and Enter has switched the model camera off. Games that
    // are not listed here keep it so.
    PetModelManager& pet = Main().Pet();
    switch (id) {
    case eMiniGameIDs::ePetChase:
        ShowPetFrom({0, 3, -3}, 45);
        pet.SetMiniGameModeScale();
        pet.SetEulerAngleAutoUpdate(true);
        break;
    case eMiniGameIDs::eCupAgain:
        ShowPetFrom({0, 2.6f, -3}, 30);
        break;
    case eMiniGameIDs::ePipeConnect:
        ShowPetFrom({0, 5, -3}, 10);
        pet.SetRoomModelVisible(false);
        break;
    default:
        break;
    }
}

void OpenOptions() {
    Main().SetOptionWindowOpenClose(true);
    Main().m_OptionWindow->SetTitleButtonVisible(false);
    // m_Sequence is left at ePlaying, so play goes on from the same step when this state is run
    // again.
    Main().m_eGameModeState = eMODE_STATE::eOPTION_MODE;
}

/// False when no interstitial is due.
bool StartAd() {
    AdsManager& ads = AdsManager::GetInstance();
    if (!ads.isAdsPrint(ePrintType::ePrintType_Normal)) return false;
    ads.AdsPrint(true, ePrintType::ePrintType_Normal, true);
    return true;
}

void PayAdReward() {
    Global& player = Global::GetInstance();
    // Pay adds a signed amount: the reward is positive here, the price negative in PayForPlay.
    player.Pay({.coins = kAdRewardCoins});
    Main().Hud().SetDirectCoinTextUpdater(player.Coin);
}

}  // namespace

REGISTER_STATE(eMiniGameCtrl, StateMiniGameAllCtrl);

void StateMiniGameAllCtrl::Enter() {
    Main().Pet().AffectionBreak();
    m_Sequence = Step::eCreate;
    Main().m_ModelCamera->SetActive(false);
    AdsManager::GetInstance().SetUpAdsBannerObject();
}

void StateMiniGameAllCtrl::Exit() {
    Main().m_ModelCamera->SetActive(true);
    m_StartTelop.Destroy();
    // The game may already have been removed in eCovering. RemoveGame tests the reference, so a
    // second call just restores the surroundings again.
    RemoveGame();
    Main().Pet().SetBlueDishVisible(false);
    Main().Pet().SetDishBlueDefaultPos();
    AdsManager::GetInstance().DeleteAdsBannerObject();
}

void StateMiniGameAllCtrl::Exec() {
    SceneManager& screen = SceneManager::GetInstance();
    switch (m_Sequence) {
    case Step::eCreate:
        // Loading waits until the fade is complete, so the player does not see the screen being
        // rebuilt.
        if (screen.IsFinishFade()) CreateGame();
        break;
    case Step::eCreated:
        m_Sequence = Step::eUncover;
        break;
    case Step::eUncover:
        screen.StartFadeOut();
        m_Sequence = Step::eUncovering;
        break;
    case Step::eUncovering:
        if (!screen.IsFinishFade()) break;
        screen.ClearFade();
        m_Sequence = Step::eStartWindow;
        break;
    case Step::eStartWindow:
        WaitInStartWindow();
        break;
    case Step::eStartWindowClosing:
        m_MiniGame->ExecUpdate();
        // True once the game's sequence drops below 500, which happens when the closed start
        // window goes to firstStep.
        if (m_MiniGame->isEndStartWindowAction()) m_Sequence = Step::eTelopStart;
        break;
    case Step::eTelopStart:
        m_StartTelop.Start();
        m_Sequence = Step::eTelop;
        break;
    case Step::eTelop:
        // The game gets no ExecUpdate during the telop, so its clock stands still until ePlaying.
        if (m_StartTelop.Exec()) m_Sequence = Step::ePlaying;
        break;
    case Step::ePlaying:
        Play();
        break;
    case Step::ePaused:
        WaitInPause();
        break;
    case Step::eResult:
        WaitInResult();
        break;
    case Step::eRetryAd:
        m_Sequence = StartAd() ? Step::eRetryAdRunning : Step::eRetry;
        break;
    case Step::eRetryAdRunning:
        if (!AdsManager::isAdsEnd()) break;
        AdsManager::AdsEndHandling();
        m_Sequence = Step::eRetry;
        break;
    case Step::eRetry:
        // The game's first Initialize has used up the start window, so a retry goes straight to
        // the telop.
        m_MiniGame->Initialize();
        m_Sequence = Step::eTelopStart;
        break;
    case Step::eLeave:
        m_Sequence = Step::eLeaveAd;
        break;
    case Step::eLeaveAd:
        m_Sequence = StartAd() ? Step::eLeaveAdRunning : Step::eCover;
        if (m_Sequence == Step::eLeaveAdRunning) screen.StartFadeOut();
        break;
    case Step::eLeaveAdRunning:
        if (!AdsManager::isAdsEnd()) break;
        // The reward belongs to the ad on the way out and needs a positive result; the ad before a
        // retry pays nothing.
        if (AdsManager::isResult()) PayAdReward();
        AdsManager::AdsEndHandling();
        m_Sequence = Step::eCover;
        break;
    case Step::eCover:
        screen.StartFadeIn();
        m_Sequence = Step::eCovering;
        break;
    case Step::eCovering:
        if (!screen.IsFinishFade()) break;
        // Removed only now that the screen is covered; the pet, camera and HUD change back unseen.
        RemoveGame();
        m_Sequence = Step::eLeft;
        break;
    case Step::eLeft:
        screen.ClearFade();
        Main().i_ChangeState(eGameState::eStroke);
        break;
    default:
        Log::Line("なぞのシーケンスアウト");
    }
}

void StateMiniGameAllCtrl::CreateGame() {
    MainManager& main = Main();
    main.Pet().SetPetModelVisible(false);
    const std::string path = fmt::format("Main/Component/{}", MiniGameEntryOf(main.m_PlayMiniGameID).className);
    // Should the game fail to load, the way back is the next step.
    m_Sequence = Step::eLeft;
    m_MiniGame = MainResourceManager::CreateComponent<MiniGameBase>(path);
    StagePet(main.m_PlayMiniGameID);
    // Must come before Initialize, which runs the game's StartPlay, where the pet may be needed.
    m_MiniGame->SetPetModelManager(main.m_PetModelManager);
    m_MiniGame->Initialize();
    main.Hud().SetAllVisible(false);
    main.m_MainBack->SetFrame(kBackLawn);
    m_Sequence = Step::eCreated;
}

void StateMiniGameAllCtrl::WaitInStartWindow() {
    m_MiniGame->ExecUpdate();
    if (m_MiniGame->isPlayAccepted()) {
        PayForPlay();
        // Leaving this step in the same frame makes the price fall due once, although
        // isPlayAccepted stays true for as long as the window is closing.
        m_Sequence = Step::eStartWindowClosing;
    } else if (m_MiniGame->Windows().TouchStartWindowCloseButton()) {
        m_Sequence = Step::eLeave;
    }
}

void StateMiniGameAllCtrl::Play() {
    m_MiniGame->ExecUpdate();
    // The end is tested first, so a finished play cannot open the options. The step change below
    // also keeps the gauge effects to one application per play.
    if (m_MiniGame->isEndGame()) {
        if (m_MiniGame->CheckSucccess()) Main().Pet().SetMiniGameEffect(MiniGameInfoOf(kEffectRow));
        AdsManager::GetInstance().AdsUnderBannerVisible(true);
        m_Sequence = Step::eResult;
    } else if (m_MiniGame->isStopGame()) {
        m_Sequence = Step::ePaused;
    } else if (m_MiniGame->TouchSettingButton()) {
        OpenOptions();
    }
}

void StateMiniGameAllCtrl::WaitInPause() {
    m_MiniGame->ExecUpdate();
    // Resuming moves the game from 55 to 57, which already ends isStopGame, so the rest of the
    // closing runs under Play. The left button is read only while the window is fully open.
    if (!m_MiniGame->isStopGame()) {
        m_Sequence = Step::ePlaying;
    } else if (m_MiniGame->Windows().TouchStopWindowLeftButton()) {
        m_Sequence = Step::eLeave;
    }
}

void StateMiniGameAllCtrl::WaitInResult() {
    // Either button also hides the banner.
    if (m_MiniGame->Windows().TouchLeftButton()) {
        TryToRetry();
    } else if (m_MiniGame->Windows().TouchRightButton()) {
        m_Sequence = Step::eLeave;
    }
}

void StateMiniGameAllCtrl::TryToRetry() {
    if (!Main().Pet().isMiniGameGO()) {
        // Both refusals leave m_Sequence at eResult, so the result buttons work again afterwards.
        RefuseWithNotice(TID_MAIN_MENU_034, TID_MAIN_MENU_037);
        AdsManager::AdsBannerMainLoopRebornPop();
    } else if (Global::GetInstance().Coin < m_MiniGame->PlayPrice()) {
        RefuseForLackOfCoins();
    } else {
        PlaySe("MINIGAME_START");
        // Paid before the ad step, and eRetry does not charge again.
        PayForPlay();
        m_Sequence = Step::eRetryAd;
    }
}

void StateMiniGameAllCtrl::PayForPlay() {
    Global& player = Global::GetInstance();
    // A price of 30 is passed as -30 coins. The HUD is given the balance after the payment.
    player.Pay({.coins = -m_MiniGame->PlayPrice()});
    Main().Hud().SetCalcCoinUpdater(player.Coin);
    Main().Pet().MinigamePlaysAction();
}

/// Also puts back what a game may have changed.
void StateMiniGameAllCtrl::RemoveGame() {
    Main().Hud().SetAllVisible(true);
    Main().Pet().SetPetModelVisible(true);
    Main().Pet().SetDefaultPositon();
    Main().i_SetThreeDimentionCameraDefaultSetting();
    // What the game made outside its own object does not go with it, so it must be destroyed while
    // the game still exists.
    if (m_MiniGame) m_MiniGame->DestroyUsedObject();
    m_MiniGame.Destroy();
}

}  // namespace fluffin
