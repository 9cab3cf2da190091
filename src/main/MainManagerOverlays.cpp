/*
 * Handles the status bar's touches and the modes that take over from the running state: options,
 * charge window, review and cut-in ad. Each mode's Exec method runs once a frame until its window
 * or ad is finished, then puts m_eGameModeState back to the main game. An ad watched from the
 * charge window passes through StartCoinEmptyAd, WaitForCoinEmptyAd and SettleCoinEmptyAd, with
 * m_AdsSessionCount above 0 for as long as it is unsettled; Click then pays the reward.
 */
#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/MainManager.h"
#include "frame/NativePlugin.h"
#include "frame/SceneManager.h"
#include "frame/consts/Player.h"
#include "frame/data/rewards/VideoAdsDataChunk.h"
#include "home/OptionWindowComp.h"
#include "home/StateMainMenu.h"
#include "hud/PlayerUI.h"
#include "online/ads/AdsManager.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/review/AppReviewWindowManager.h"
#include "pet/PetModelManager.h"
#include "shops/items/ChargeWindow.h"
#include "walk/windows/MazeMenu.h"

namespace fluffin {
namespace {

/// The status bar's row of screens, in the order of its buttons.
constexpr std::array kCategories = {eGameState::eMeal, eGameState::eMiniGame, eGameState::eShower, eGameState::eCure,
                                    eGameState::eMainManu};

constexpr float kTicksFromAdToReward = 80;
constexpr int kCutInAdCoins = 10;
constexpr float kWalkUncoverSpeed = 0.01f;

}  // namespace

void MainManager::i_MenuTouchUpdate() {
    if (m_eGameState == eGameState::eTutorial) return;

    // Away from home only the coin button answers.
    if (Hud().TouchChargeButtons() == PlayerUI::kCoinButton) {
        m_ChargeWindow->SetCoinBuyMode();
        SetChargeWindowOpenClose(true);
        m_eGameModeState = eMODE_STATE::eCHARGE_MODE;
        return;
    }

    const int category = Hud().TouchCategoryButton();
    if (category == kNoButton) return;
    // Button 2, for example, gives eShower. The table's order must follow that of the buttons, and
    // an index past its end throws.
    const eGameState chosen = kCategories.at(category);
    // The button of the current screen does nothing, except that home is left and entered afresh.
    if (chosen != m_eGameState || chosen == eGameState::eMainManu) i_ChangeState(chosen);
}

void MainManager::SetOptionWindowOpenClose(bool isOpen) {
    m_OptionWindow->SetActive(isOpen);
    if (isOpen) m_OptionWindow->SetOpenActionWindow();
}

// Closing takes the window away at once, so it is called when any closing motion is over or not
// wanted.
void MainManager::SetChargeWindowOpenClose(bool isOpen) {
    m_ChargeWindow->SetActive(isOpen);
    if (isOpen) m_ChargeWindow->SetOpenActionWindow();
}

// Opens the charge window on its offer for a player without leads, in place of the usual opening
// action.
void MainManager::LeadBuyMode() {
    m_ChargeWindow->SetActive(true);
    m_ChargeWindow->SetLeadEmptyModeAndOpenActionSet();
    m_eGameModeState = eMODE_STATE::eCHARGE_MODE;
}

void MainManager::ExecOptionMode() {
    // While an overlay stands, the state does not run, and nothing on the status bar answers.
    Hud().m_isDontTouchMode = true;
    if (m_OptionWindow->IsEndOptionWindow()) {
        SetOptionWindowOpenClose(false);
        m_eGameModeState = eMODE_STATE::eMAINGAME_MODE;
    } else if (m_OptionWindow->TouchTitleBackButton()) {
        Hud().SetHidePosition();
        StateAs<StateMainMenu>(eGameState::eMainManu).CloseMainMenu();
        // The closing action is only started here; the window is deactivated later, when
        // StateTitle::Begin calls SetOptionWindowOpenClose.
        m_OptionWindow->SetCloseActionWindow();
        m_eGameModeState = eMODE_STATE::eMAINGAME_MODE;
        i_ChangeState(eGameState::eTitle);
    }
}

void MainManager::ExecChargeMode() {
    const bool isAdUnsettled = m_AdsSessionCount > 0;
    if (m_ChargeWindow->IsEndChargeWindow()) {
        // Only this mode settles the ad, so it may not end before the ad has.
        if (isAdUnsettled && !AdsManager::isAdsEnd()) return;
        // The window is closing, so the ad is settled now, without waiting for what is left of the
        // count.
        if (isAdUnsettled) SettleCoinEmptyAd();
        EndChargeMode();
        return;
    }

    Hud().m_isDontTouchMode = true;
    if (isAdUnsettled) {
        WaitForCoinEmptyAd();
        return;
    }

    // Leads may be bought while this window is open, so the maze menu, if there is one, gets the
    // current total each frame.
    if (m_MazeMenu) m_MazeMenu->SetLeadText(Global::GetInstance().TotalLife());
    if (m_ChargeWindow->IsEndCoinEmptyChargeWindow()) {
        // The switch to the walk waits until the screen is fully covered;
        // StartWalkFromChargeWindow then uncovers it.
        if (SceneManager::GetInstance().IsFinishFade()) StartWalkFromChargeWindow();
    } else if (m_ChargeWindow->CheckEmptyTime() && m_ChargeWindow->TouchEmptyRightButton()) {
        StartCoinEmptyAd();
    }
}

void MainManager::EndChargeMode() {
    SetChargeWindowOpenClose(false);
    m_eGameModeState = eMODE_STATE::eMAINGAME_MODE;
}

void MainManager::StartWalkFromChargeWindow() {
    m_ChargeWindow->EmptyWindowMinimumSizeSet();
    EndChargeMode();
    Pet().SetPetModelVisible(false);
    SceneManager::GetInstance().StartFadeOut(kWalkUncoverSpeed);
    i_ChangeState(eGameState::eStart);
}

void MainManager::ExecReviewMode() {
    Hud().m_isDontTouchMode = true;
    m_AppReviewWindow->ExecUpdate();
    if (m_AppReviewWindow->isActionEnd()) m_eGameModeState = eMODE_STATE::eMAINGAME_MODE;
}

void MainManager::ExecCutInMode() {
    if (!AdsManager::isAdsEnd()) return;
    // Ten coins for an ad that gave a result, nothing otherwise; either way the ad is wound up and
    // play goes on.
    if (AdsManager::isResult()) PayCoins(kCutInAdCoins);
    AdsManager::AdsEndHandling();
    m_eGameModeState = eMODE_STATE::eMAINGAME_MODE;
}

void MainManager::StartCoinEmptyAd() {
    isNetworkAdCoinEmptyType = true;
    m_AdsSessionCount = kTicksFromAdToReward;
    AdsManager::GetInstance().AdsPrint(false, ePrintType::ePrintType_Normal, false);
}

void MainManager::WaitForCoinEmptyAd() {
    if (!AdsManager::isAdsEnd()) return;
    // The count stands at 80 while the ad plays and runs down only after its end, which puts a
    // short pause before the reward.
    m_AdsSessionCount -= Ticks();
    if (m_AdsSessionCount <= 0) SettleCoinEmptyAd();
}

void MainManager::SettleCoinEmptyAd() {
    // Zeroed first, which marks the ad as settled. Click has to come before
    // isNetworkAdCoinEmptyType is cleared, as it chooses the reward by that flag; the line after
    // it clears the flag for an ad without a result too.
    m_AdsSessionCount = 0;
    if (AdsManager::isResult()) Click(StartupAd::eAD_CLICK::eAD);
    isNetworkAdCoinEmptyType = false;
    AdsManager::AdsEndHandling();
}

void MainManager::Click(StartupAd::eAD_CLICK click) {
    if (click != StartupAd::eAD_CLICK::eAD) {
        Log::Line(click == StartupAd::eAD_CLICK::eCLOSE ? "eCLOSE" : "eERROR");
        return;
    }

    PostAnalytics(ePostMessageType::eADS_COUNT);
    PlaySe("SE_BIGBONUS");

    Global& player = Global::GetInstance();
    const VideoAdsDataChunk rewards = VideoAdsDataChunk::Load();
    const Consts::eADS_REWORD_TYPE type = rewards.GetUseRewordType();
    // Read and cleared in one go, so that the next ad is not taken for a coin offer.
    const bool isCoinEmptyOffer = std::exchange(isNetworkAdCoinEmptyType, false);
    // The count of remaining video ads goes down as part of the payment. A reward type that is
    // neither coins nor leads pays nothing, yet the payment is still made.
    Global::Payment reward{.record = [](Global& paid) { --paid.m_VideoAdsBalanceCount; }};
    // The coin offer comes first and overrides the reward type in the loaded data.
    if (isCoinEmptyOffer) {
        reward.coins = m_ChargeWindow->AdCoins(rewards.m_CoinEmptyGetNum);
    } else if (type == Consts::eADS_REWORD_TYPE::eCOIN) {
        reward.coins = rewards.GetRewordValue(type);
    } else if (type == Consts::eADS_REWORD_TYPE::eLEAD) {
        reward.leads = rewards.GetRewordValue(type);
    }
    player.Pay(reward);
    // Comes after the payment, so that the counter on the hud heads for the new total.
    if (reward.coins != 0) Hud().SetCalcCoinUpdater(player.Coin);

    NativePlugin::AdsRefrashTime();
    if (isCoinEmptyOffer) m_ChargeWindow->PushButtonCalc();
}

void MainManager::PayCoins(int coins) {
    Global& player = Global::GetInstance();
    player.Pay({.coins = coins});
    Hud().SetCalcCoinUpdater(player.Coin);
}

}  // namespace fluffin
