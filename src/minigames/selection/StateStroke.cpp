/*
 * Runs the game selection screen: Enter sets up the scene and the grid, Exec advances m_Sequence
 * each frame, and Exit clears the grid and windows away. eSelect reads the grid and starts a game,
 * opens the help page or offers a day of all games. The offer and the Sunday notice share one
 * window class, which grows, waits for a button and shrinks before eSelect returns. A paid offer
 * skips the shrinking and rebuilds the grid. The scroll distance outlives the grid in
 * m_PrevScroolDistance, so that the next entry shows the same place.
 */
#include "minigames/selection/StateStroke.h"

#include "frame/Controls.h"
#include "frame/ConvenienceVliable.h"
#include "frame/Global.h"
#include "frame/MainManager.h"
#include "frame/MainResourceManager.h"
#include "frame/SceneManager.h"
#include "frame/TimeManager.h"
#include "frame/consts/Pets.h"
#include "frame/data/CommonPetData.h"
#include "home/effects/CoinThorwer.h"
#include "hud/PlayerUI.h"
#include "minigames/frame/Refusals.h"
#include "minigames/selection/MiniGameFreeTimeWindow.h"
#include "minigames/selection/MiniGameSelectUI.h"
#include "minigames/selection/TutoialGameCenterWindow.h"
#include "pet/PetModelManager.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr float kCoinShowerDelayFrames = 10;

}  // namespace

REGISTER_STATE(eStroke, StateStroke);

void StateStroke::Enter() {
    MainManager& main = MainManager::GetInstance();
    main.Hud().SetNormalPosition();
    main.Hud().SetBottomUIHidePosition();
    if (!m_MiniGameSelectUI) CreateGrid();
    m_MiniGameSelectUI->SetScroolDistance(m_PrevScroolDistance);
    // Set before ShowFirstTimeWindows, which may replace it with the step of a window.
    m_Sequence = Step::eSelect;

    main.m_MainBack->SetFrame(kBackRoom);
    main.m_MainBack->SetVisible(false);
    main.Pet().AffectionBreak();
    main.Pet().SetPetModelVisible(false);
    main.i_BGMChange(ConvenienceVliable::GetInstance().GetHomeBGM());
    if (main.m_ePrevGameState == eGameState::eMiniGameCtrl) {
        main.Pet().PlayVoiceAction(Consts::eVOICE_TIMING::eMINIGAME_BACK);
    }
    main.Hud().ThreeParamOnlyMode();

    // Needs the grid made and scrolled already, since the coins start from the position of the
    // game's button.
    ThrowBonusCoins();
    ShowFirstTimeWindows();
}

void StateStroke::Exit() {
    if (m_MiniGameSelectUI) {
        m_PrevScroolDistance = m_MiniGameSelectUI->GetScroolDistance();
        m_MiniGameSelectUI->DestroyAction();
    }
    m_MiniGameSelectUI.Destroy();
    // The status bar can lead away from under an open window.
    m_MiniGameFreeTimeWindow.Destroy();
    m_TutorialWindow.Destroy();
    MainManager::GetInstance().Pet().SetPetModelVisible(true);
}

void StateStroke::Exec() {
    // The help page covers the status bar.
    if (m_Sequence != Step::eHelp) MainManager::GetInstance().i_MenuTouchUpdate();
    // If the menu update above has led out of this state, Exit has destroyed the grid that the
    // steps below use.
    if (!m_MiniGameSelectUI) return;

    switch (m_Sequence) {
    case Step::eSelect:
        Select();
        break;
    case Step::eOfferOpening:
        if (m_MiniGameFreeTimeWindow->WindowAugMent()) m_Sequence = Step::eOffer;
        break;
    case Step::eOffer:
        WaitInOffer();
        break;
    case Step::eNoticeOpening:
        if (m_MiniGameFreeTimeWindow->WindowAugMent()) m_Sequence = Step::eNotice;
        break;
    case Step::eNotice:
        if (m_MiniGameFreeTimeWindow->TouchBackButton() || m_MiniGameFreeTimeWindow->TouchEnterButton()) {
            m_Sequence = Step::eNoticeClosing;
        }
        break;
    case Step::eOfferClosing:
    case Step::eNoticeClosing:
        // Called each frame until it reports the end; the window must live until then.
        if (!m_MiniGameFreeTimeWindow->WindowContract()) break;
        m_MiniGameFreeTimeWindow.Destroy();
        m_Sequence = Step::eSelect;
        break;
    case Step::eHelp:
        WaitInHelp();
        break;
    }
}

void StateStroke::CreateGrid() {
    m_MiniGameSelectUI = MainResourceManager::CreateComponent<MiniGameSelectUI>("Main/Component/MiniGameSelectUI");
}

/// Only a show: the result has paid these coins already.
void StateStroke::ThrowBonusCoins() {
    auto& isNewBest = Global::GetInstance().m_MiniGameHighScoreGet;
    // One new best is celebrated on each entry, the one with the lowest id; the other flags stay
    // set for later entries.
    const auto first = std::ranges::find(isNewBest, true);
    if (first == isNewBest.end()) return;
    *first = false;

    PlaySe("SE_BIGBONUS");
    PlayerUI& hud = MainManager::GetInstance().Hud();
    const auto id = static_cast<eMiniGameIDs>(first - isNewBest.begin());
    const Ref<CoinThorwer> thrower = MainResourceManager::CreateComponent<CoinThorwer>("Main/Component/CoinThorwer");
    thrower->InitiazeAction(CommonPetData::getInstance().m_MiniGameDetailDate.m_HighScoreGetGoldNum,
                            m_MiniGameSelectUI->ButtonPosition(id), hud.m_CoinThrowTarget->Position(), true);
    thrower->SetPlayerUI(hud);
    thrower->SetAddDelay(kCoinShowerDelayFrames);
}

void StateStroke::ShowFirstTimeWindows() {
    Global& player = Global::GetInstance();
    // IsFirstTimeTutorial is true once SetFirstTimeTutotial has recorded the flag, so help opens
    // by itself for a player who has not closed it yet.
    if (!player.IsFirstTimeTutorial(Global::GAMECENTER_TUTORIAL)) return OpenHelp();

    const GameAvailability today(player, TimeManager::GetInstance().m_Time);
    // On the first day the second flag stays unset, so the window is put off and not dropped.
    if (today.isFirstDay() || player.IsFirstTimeTutorial(Global::GAMECENTER_FREE_2)) return;

    // Recorded before the window opens, so leaving the screen early does not bring it up again.
    player.SetFirstTimeTutotial(Global::GAMECENTER_FREE_2);
    if (today.isSunday()) {
        OpenFreeTimeWindow("Main/Component/MiniGameFreeTimeOnlyInfoWindow", Step::eNoticeOpening);
    } else {
        OpenOffer();
    }
}

void StateStroke::OpenHelp() {
    m_TutorialWindow =
        MainResourceManager::CreateComponent<TutoialGameCenterWindow>("Main/Component/TutoialGameCenterWindow");
    m_Sequence = Step::eHelp;
}

void StateStroke::OpenOffer() {
    OpenFreeTimeWindow("Main/Component/MiniGameFreeTimeWindow", Step::eOfferOpening);
}

void StateStroke::OpenFreeTimeWindow(std::string_view path, Step step) {
    m_MiniGameFreeTimeWindow = MainResourceManager::CreateComponent<MiniGameFreeTimeWindow>(path);
    // Starts small so that WindowAugMent can grow it during the opening step.
    m_MiniGameFreeTimeWindow->WindowMinimumSizeSet();
    m_Sequence = step;
}

void StateStroke::Select() {
    MiniGameSelectUI& grid = *m_MiniGameSelectUI;
    grid.ScroolCheck();
    // The change of state can end in Exit, which destroys the grid, so nothing may use `grid`
    // after it.
    if (grid.TouchCloseButton()) return MainManager::GetInstance().i_ChangeState(eGameState::eMainManu);
    if (grid.TouchHelpButton()) {
        OpenHelp();
        // The back button is enabled just here; help that opens by itself on entry does not get
        // this call.
        return m_TutorialWindow->BackButtonEnable();
    }

    const std::optional<MiniGameSelectUI::Choice> choice = grid.TouchMiniGameButton();
    if (!choice) return;
    if (choice->access == GameAvailability::Access::eOpen) {
        TryToStart(choice->id);
    } else if (choice->access == GameAvailability::Access::eLocked) {
        OpenOffer();
    } else {
        RefuseWithNotice(TID_MAIN_MENU_069, TID_MAIN_MENU_074);
    }
}

void StateStroke::TryToStart(eMiniGameIDs id) {
    MainManager& main = MainManager::GetInstance();
    if (!main.Pet().isMiniGameGO() && !main.Hud().isCheatMode()) {
        return RefuseWithNotice(TID_MAIN_MENU_034, TID_MAIN_MENU_070);
    }
    if (Global::GetInstance().Coin < MiniGameInfoOf(id).m_ValuePrice) return RefuseForLackOfCoins();

    // Set before the change of state, so that the chosen game is known when the next state begins.
    main.m_PlayMiniGameID = id;
    main.i_BGMChange("MiniGameBGM");
    SceneManager::GetInstance().StartFadeIn();
    main.i_ChangeState(eGameState::eMiniGameCtrl);
}

void StateStroke::WaitInOffer() {
    if (m_MiniGameFreeTimeWindow->TouchBackButton()) m_Sequence = Step::eOfferClosing;
    if (!m_MiniGameFreeTimeWindow->TouchEnterButton()) return;

    Global& player = Global::GetInstance();
    // Without a lead nothing is paid or recorded, and the step remains eOffer.
    if (player.TotalLife() <= 0) {
        PlaySe(kSoundNo);
        return MainManager::GetInstance().LeadBuyMode();
    }
    player.Pay({.leads = -1,
                .record = [](Global& paid) { paid.m_MiniGameFreeStartTime = TimeManager::GetInstance().m_Time; }});
    m_MiniGameFreeTimeWindow.Destroy();
    // The buttons keep the access they were made with, so the grid is remade after the payment
    // that records the start of the free day; the old one would still show its locks.
    m_MiniGameSelectUI.Destroy();
    CreateGrid();
    PlaySe("SE_BIGBONUS");
    m_Sequence = Step::eSelect;
}

void StateStroke::WaitInHelp() {
    m_TutorialWindow->MoveWindow();
    if (!m_TutorialWindow->TouchButton() && !m_TutorialWindow->TouchBackButton()) return;

    // Recorded when the page is closed and not when it opens, so a first page that was never
    // closed comes up again on the next entry.
    Global::GetInstance().SetFirstTimeTutotial(Global::GAMECENTER_TUTORIAL);
    m_TutorialWindow.Destroy();
    m_Sequence = Step::eSelect;
}

}  // namespace fluffin
