/*
 * Reads the touches on the idle main screen and carries out what they start, one step per call.
 * ExecButtons offers a touch to the status bar, then to the window's buttons, then to the care
 * buttons and the pet, and the first taker ends the search. Takers change the game state at once
 * or set mySeq, and later calls go on from that step, typically creating a window, polling it and
 * dismissing it into the next step. ExecWalkStart does the same for the walk, where a lead is paid
 * before the screen is covered and the state changes.
 */
#include "frame/Controls.h"
#include "frame/ParticleManager.h"
#include "frame/player/Purse.h"
#include "home/SanpoGoCheckWindow.h"
#include "home/StateMainMenu.h"
#include "home/effects/PresentBonus.h"
#include "home/tutorial/TutorialArrowWindow.h"
#include "hud/MainMenuWindow.h"
#include "hud/PlayerUI.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/friends/FriendWindowManager.h"
#include "online/photo/SocialWindow.h"
#include "pet/PetModelManager.h"
#include "shops/items/ChargeWindow.h"
#include "shops/items/CoinChargeWindow.h"

namespace fluffin {
namespace {

using enum HiddenSequences::eCHEAT_TAG;

/// In the order of the care buttons.
constexpr std::array kCareScreens = {eGameState::eMeal, eGameState::eMiniGame, eGameState::eShower, eGameState::eCure};

// The pet wanders about for this many ticks between the payment and the fade.
constexpr float kTicksBeforeWalk = 50;
constexpr float kWalkUncoverSpeed = 0.01f;
constexpr int kSecretLeads = 10;
constexpr int kSecretCoins = 1000;

}  // namespace

void StateMainMenu::ExecButtons(Step step) {
    switch (step) {
    case Step::eIdle:
        if (!TouchStatusBar() && !TouchWindow()) TouchCareButtonsOrPet();
        break;
    case Step::eExchange:
        RunExchange();
        break;
    case Step::eToPetShop:
        if (!Fade().IsFinishFade()) break;
        // StartFadeOut uncovers the screen, so it has to wait until StartFadeIn has covered it, or
        // the change of screens would be seen.
        Fade().StartFadeOut();
        Main().i_ChangeState(eGameState::ePetShopZwei);
        break;
    case Step::eToLayout:
        if (Fade().IsFinishFade()) Main().i_ChangeState(eGameState::eLayoutChange);
        break;
    case Step::eOpenPhoto:
        // The ripple of the press that opens a window would sit on top of it.
        ParticleManager::GetInstance().DestrtoyLastCreateObject();
        Create(m_SocialWindow, "Main/Component/SocialWindow");
        mySeq = Step::ePhoto;
        break;
    case Step::ePhoto:
        if (m_SocialWindow->isEnd()) Dismiss(m_SocialWindow, Step::eIdle);
        break;
    case Step::eOpenFriends:
        ParticleManager::GetInstance().DestrtoyLastCreateObject();
        Create(m_FriendWindowManager, "Main/Component/FriendWindowManager").SetIsCat(Pet().isCat());
        mySeq = Step::eFriends;
        break;
    case Step::eFriends:
        m_FriendWindowManager->ExecUpdate();
        if (m_FriendWindowManager->isEnd()) mySeq = Step::eFriendsClosed;
        break;
    case Step::eFriendsClosed:
        // The argument is worked out before Dismiss runs, so the result is read while the manager
        // still exists.
        Dismiss(m_FriendWindowManager, m_FriendWindowManager->isResult() ? Step::eOpenFriendPresent : Step::eIdle);
        break;
    case Step::eOpenFriendPresent:
        ThrowFriendPresent();
        mySeq = Step::eFriendPresent;
        break;
    case Step::eFriendPresent:
        if (m_BonusPresent->isEndAnimation()) Dismiss(m_BonusPresent, Step::eIdle);
        break;
    default:
        break;
    }
}

bool StateMainMenu::TouchStatusBar() {
    if (const int shop = Hud().TouchChargeButtons(); shop != kNoButton) {
        // The press goes into the cheat memory and still does its ordinary job.
        PushCheat(eS);
        shop == PlayerUI::kCoinButton ? OpenCoinPage() : Main().LeadBuyMode();
    } else if (Hud().TouchSubMenuButton()) {
        PushCheat(eO);
        mySeq = Step::eOpenMenu;
    } else if (Hud().TouchAdsButton()) {
        // The hint at free coins has been followed, and would only stick out above the window.
        m_AdsDeriWindow.Destroy();
        Create(m_CoinChargeWindowManager, "Main/Component/CoinChargeWindow");
        mySeq = Step::eExchange;
    } else if (Hud().TouchPetShopButton()) {
        GoToPetShop();
    } else {
        return false;
    }
    return true;
}

bool StateMainMenu::TouchWindow() {
    if (m_MainWindow->TouchSanpoButton()) {
        OfferWalk();
    } else if (m_MainWindow->TouchGameButton()) {
        PlaySe(kSoundYes);
        Main().i_ChangeState(eGameState::eStroke);
    } else if (m_MainWindow->TouchLayoutButton()) {
        PushCheat(eFuniture);
        PlaySe(kSoundYes);
        Fade().StartFadeIn();
        mySeq = Step::eToLayout;
    } else if (m_MainWindow->TouchSSButton()) {
        mySeq = Step::eOpenPhoto;
    } else if (m_MainWindow->TouchFriendButton()) {
        PushCheat(eFriend);
        mySeq = Step::eOpenFriends;
    } else {
        return false;
    }
    return true;
}

void StateMainMenu::TouchCareButtonsOrPet() {
    m_MainWindow->CheckFriend(Pet());
    const int care = m_MainWindow->TouchCategoryButton();
    if (care == kNoButton) {
        Main().i_PetNadeCheck();
    } else {
        // The index follows kCareScreens, so 0 opens the meal and 2 the shower. An index outside
        // the array makes at() throw, which is why kNoButton is sorted out first.
        Main().i_ChangeState(kCareScreens.at(care));
    }
}

void StateMainMenu::PushCheat(HiddenSequences::eCHEAT_TAG tag) {
    switch (m_CheatMemory.Push(tag)) {
    case HiddenSequences::Grant::eNone:
        break;
    case HiddenSequences::Grant::eLeads:
        Purse::Pay({.leads = kSecretLeads});
        break;
    case HiddenSequences::Grant::eCoins:
        Purse::Pay({.coins = kSecretCoins});
        ShowCoins();
        break;
    }
}

// mySeq stays as it is, since the open page is a mode of Main and not a step of this state.
void StateMainMenu::OpenCoinPage() {
    Main().m_ChargeWindow->SetCoinBuyMode();
    Main().SetChargeWindowOpenClose(true);
    Main().m_eGameModeState = eMODE_STATE::eCHARGE_MODE;
}

void StateMainMenu::RunExchange() {
    CoinChargeWindow& exchange = *m_CoinChargeWindowManager;
    // Asked before isEnd, so that coins reported on the window's last call are still shown before
    // it goes.
    if (exchange.isPlayerUIUpdateCall(false)) {
        exchange.isPlayerUIUpdateCall(true);
        ShowCoins();
    }
    if (exchange.isEnd()) Dismiss(m_CoinChargeWindowManager, Step::eIdle);
}

// Also reached from the capsule's ticket and from the end of the morning's events. Whichever way
// it comes, ExecButtons does the waiting in eToPetShop.
void StateMainMenu::GoToPetShop() {
    Fade().StartFadeIn();
    mySeq = Step::eToPetShop;
}

// Charges nothing yet. With a lead the question opens, and without one the buying mode does,
// leaving eWalkWithoutLead to look at the purse again.
void StateMainMenu::OfferWalk() {
    if (Purse::Leads() < 1) {
        PlaySe(kSoundNo);
        Main().LeadBuyMode();
        mySeq = Step::eWalkWithoutLead;
    } else {
        PlaySe(kSoundYes);
        Create(m_SanpoGoCheck, "Main/Component/SanpoGoCheckWindow");
        mySeq = Step::eWalkQuestionOpening;
    }
}

void StateMainMenu::ExecWalkStart(Step step) {
    switch (step) {
    case Step::eWalkQuestionOpening:
        if (m_SanpoGoCheck->WindowAugMent()) mySeq = Step::eWalkQuestion;
        break;
    case Step::eWalkQuestion:
        if (m_SanpoGoCheck->TouchLeftButton()) mySeq = Step::eWalkAccepted;
        // Both buttons are asked, so if both answered in one call this later line would win and
        // the walk would be declined.
        if (m_SanpoGoCheck->TouchRightButton()) mySeq = Step::eWalkDeclined;
        break;
    case Step::eWalkAccepted:
        // PayForWalk leaves this step, so the lead is charged once, when the window has closed.
        if (m_SanpoGoCheck->WindowContract()) PayForWalk();
        break;
    case Step::eWalkDeclined:
        if (m_SanpoGoCheck->WindowContract()) Dismiss(m_SanpoGoCheck, Step::eIdle);
        break;
    case Step::eWalkWithoutLead:
        RetryWalk();
        break;
    case Step::eBeforeWalk:
        Pet().ACT_RANDOM_MOVE(false);
        if (!CountTicks(m_SpaceTimeCnt, kTicksBeforeWalk)) break;
        Fade().StartFadeIn();
        mySeq = Step::eToWalk;
        break;
    case Step::eToWalk:
        if (Fade().IsFinishFade()) LeaveForWalk(eGameState::eStart);
        break;
    default:
        break;
    }
}

void StateMainMenu::PayForWalk() {
    Hud().SetLeadVanishEffext();
    Purse::Pay({.leads = -1});
    PostAnalytics(ePostMessageType::eSAMPO_COUNT);
    // The pause starts from nothing, whatever an earlier walk left in the counter.
    m_SpaceTimeCnt = 0;
    Dismiss(m_SanpoGoCheck, Step::eBeforeWalk);
}

/// A lead may have arrived while the player was being told that there is none.
void StateMainMenu::RetryWalk() {
    if (Purse::Leads() < 1) {
        mySeq = Step::eIdle;
        return;
    }
    // A single lead drops from 1 to 0 here, and the walk starts without the question or the pause
    // of kTicksBeforeWalk.
    Purse::Pay({.leads = -1});
    Fade().StartFadeIn();
    mySeq = Step::eToWalk;
}

// Expects a covered screen, since the pet vanishes at once and the uncovering starts here. The
// tutorial's walk leaves through here as well, with another state.
void StateMainMenu::LeaveForWalk(eGameState walk) {
    Pet().SetPetModelVisible(false);
    Fade().StartFadeOut(kWalkUncoverSpeed);
    Main().i_ChangeState(walk);
}

}  // namespace fluffin
