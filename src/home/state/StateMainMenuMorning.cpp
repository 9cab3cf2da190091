/*
 * Hands out the day's events one at a time. StartNextEvent asks the Try methods in order of
 * priority, and the first that is due sets mySeq and returns true. ExecMorning then plays that
 * event over many calls, waiting for the pet to finish talking or for an animation to end.
 * Afterwards the step goes back to eGreet, except for the review, which ends in eIdle. The wheel's
 * turn and the welcome's gifts are booked together with the mark that they were had, so that a
 * repeated check does not give them twice.
 */
#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/TimeManager.h"
#include "home/StateMainMenu.h"
#include "home/effects/CoinPresent.h"
#include "home/effects/PresentBonus.h"
#include "hud/GaugeLook.h"
#include "hud/MainMenuWindow.h"
#include "hud/PlayerUI.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/backend/MyMobileBackEnd.h"
#include "online/notices/InfomationWindow.h"
#include "online/review/AppReviewWindowManager.h"
#include "pet/PetModelManager.h"
#include "shops/prizes/ConnectLoginWindow.h"
#include "shops/prizes/WheelManager.h"
#include "talk/CalenderEvent.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

using Present = CalenderEvent::eGET_ITEM_ID;

// An absence of exactly this many days already counts as long.
constexpr int kLongAbsenceDays = 7;
constexpr int kWelcomeBackCoins = 300;
constexpr int kWelcomeBackLeads = 3;

constexpr int kDaysBetweenReviewChances = 7;
constexpr int kReviewCoins = 300;
constexpr int kRescueMostCoins = 100;
constexpr float kRescueLowGauge = 40;
constexpr int kRescueLowGauges = 2;

constexpr int kRoulettePresentDepth = -300;

}  // namespace

/// A box whose items fly to their care buttons.
void StateMainMenu::ThrowPresent(auto... contents) {
    using enum MainMenuWindow::eMainButtonState;
    // The targets are handed over in the order meal, game, shower, cure, and the contents follow
    // them.
    const auto at = [this](auto button) { return m_MainWindow->GetCareButtonPosition(button); };
    Create(m_BonusPresent, "Main/Component/PresentBonus")
        .SetTargetPositionAndItemType(at(eMeal), at(eMiniGame), at(eShower), at(eCure), contents...);
}

// ExecButtons calls this from another file. ThrowPresent is a template whose body is visible here
// alone, so it could not be called from there directly.
void StateMainMenu::ThrowFriendPresent() {
    ThrowPresent(Present::eITEM_FRIEND_REGISTER, Pet().isCat());
}

// The amount may be left out: the streak passes its number of coins, the welcome and the calendar
// pass none.
void StateMainMenu::ThrowCoins(auto... amount) {
    Create(m_CoinPresent, "Main/Component/CoinPresent")
        .SetTargetPosition(Hud().m_CoinThrowTarget->Position(), Hud(), amount...);
}

/// Each event is marked as had when it starts, so the next call finds the one after it.
void StateMainMenu::StartNextEvent() {
    // The chain stops at the first true, so no two events start together. TryWelcomeBack can move
    // the last check's time even when it returns false, and that happens only if neither streak
    // nor roulette was due.
    if (TryStreak() || TryRoulette() || TryWelcomeBack() || TryCalendar() || TryReview()) return;
    if (Player().m_PetFreeTicket >= 1) return GoToPetShop();
    mySeq = Step::eIdle;
}

void StateMainMenu::ExecMorning(Step step) {
    switch (step) {
    case Step::eOpenStreak:
        if (isPetTalking()) break;
        m_ConnectLoginWindow->StartAction();
        mySeq = Step::eStreak;
        break;
    case Step::eStreak:
        if (m_ConnectLoginWindow->isEnd()) EndStreak();
        break;
    case Step::eStreakCoins:
        if (m_CoinPresent->isEndAnimation()) Dismiss(m_CoinPresent, Step::eGreet);
        break;
    case Step::eRoulette:
        // GiveRoulettePrize changes the step, so the prize is given once.
        if (m_WheelManager->isActionEnd()) GiveRoulettePrize();
        break;
    case Step::eRouletteLead:
        if (m_WheelManager->isAllEnd()) Dismiss(m_WheelManager, Step::eGreet);
        break;
    case Step::eRouletteItem:
        // The box and the wheel may finish in either order, and both are needed until the later
        // one has.
        if (!m_BonusPresent->isEndAnimation() || !m_WheelManager->isAllEnd()) break;
        m_BonusPresent.Destroy();
        Dismiss(m_WheelManager, Step::eGreet);
        break;
    case Step::eStartWelcomeBack:
        mySeq = Step::eWelcomeBack;
        break;
    case Step::eWelcomeBack:
        if (!isPetTalking()) WelcomeBack();
        break;
    case Step::eStartCalendar:
        Create(m_CalenderEventChecker, "Main/Component/CalenderEvent");
        mySeq = Step::eCalendarPresent;
        break;
    case Step::eCalendarPresent:
        if (!isPetTalking()) GiveCalendarPresent();
        break;
    case Step::eWelcomeBackCoins:
    case Step::eCalendarCoins:
        // The coin display is brought up to date at a moment the animation chooses, before its
        // end.
        if (m_CoinPresent->isTimming()) ShowCoins();
        if (!m_CoinPresent->isEndAnimation()) break;
        m_CalenderEventChecker.Destroy();
        Dismiss(m_CoinPresent, Step::eGreet);
        break;
    case Step::eCalendarItems:
        if (!m_BonusPresent->isEndAnimation()) break;
        ShowCoins();  // The first anniversary's box holds coins too.
        m_CalenderEventChecker.Destroy();
        Dismiss(m_BonusPresent, Step::eGreet);
        break;
    case Step::eReviewed:
        EndReview();
        break;
    default:
        break;
    }
}

bool StateMainMenu::TryStreak() {
    if (!ConnectLoginWindow::isDuringCheck()) return false;
    // The window itself knows whether a bonus is due, so it is created first and destroyed again
    // if there is none.
    if (!Create(m_ConnectLoginWindow, "Main/Component/ConnectLoginWindow").CheckLoginBonus(Pet().isCat())) {
        m_ConnectLoginWindow.Destroy();
        return false;
    }
    mySeq = Step::eOpenStreak;
    return true;
}

void StateMainMenu::EndStreak() {
    if (m_ConnectLoginWindow->GetPresentType() == ConnectLoginWindow::ePRESENT_TYPE::eWHEEL_GAME) {
        // A turn paid before this run is not shown again with another prize.
        if (const std::optional<WheelSpin>& spin = m_ConnectLoginWindow->GetSpin()) {
            StartRoulette(*spin);
        } else {
            mySeq = Step::eGreet;
        }
    } else {
        ThrowCoins(m_ConnectLoginWindow->GetCoinNum());
        mySeq = Step::eStreakCoins;
    }
    // Destroyed last, since the present's type, the spin and the number of coins are all read from
    // it above.
    m_ConnectLoginWindow.Destroy();
}

bool StateMainMenu::TryRoulette() {
    const DateTime today = TimeManager::FlatTime(TimeManager::GetInstance().GetLagMixTime());
    // Two conditions: the player has a turn left today, and the notices offer the wheel on this
    // day of the week.
    if (!Player().CheckWheelGamePlay(today)) return false;
    if (!InfomationWindow::CheckNowInfomationWheelGame(InfomationWindow::ConvertTime2Week(today))) return false;
    // The turn is decided and paid with the mark that today's was had, before the wheel moves.
    const WheelSpin spin = WheelSpin::Draw(Pet().isCat(), Player().Coin);
    // The lambda keeps its own copy of today, so the day marked is the one that was checked above.
    spin.Pay(Player(), [today](Global& player) { player.RecordWheelGameTime(today); });
    StartRoulette(spin);
    return true;
}

// Shows a turn that is already decided; the streak's wheel and the daily one both come through
// here.
void StateMainMenu::StartRoulette(const WheelSpin& spin) {
    Create(m_WheelManager, "Main/Component/WheelManager").Inititialize(spin);
    mySeq = Step::eRoulette;
}

// Shows the prize and pays nothing into the purse, since the daily turn was paid in TryRoulette
// before the wheel moved.
void StateMainMenu::GiveRoulettePrize() {
    const WheelManager::ItemInfo& prize = m_WheelManager->GetItemInfo();
    if (prize.isLead()) {
        ShowLeads(1);
        PostAnalytics(ePostMessageType::eFREE_LEAD, "ホイールでゲット");
        mySeq = Step::eRouletteLead;
    } else {
        ThrowPresent(prize.ItemType(), prize.m_ItemIndex, kRoulettePresentDepth, m_WheelManager->GetEmblemPositon());
        mySeq = Step::eRouletteItem;
    }
    m_WheelManager->StartResultAction();
}

bool StateMainMenu::TryWelcomeBack() {
    // Without the server's time no absence is measured and the last check stays as it was.
    if (!MyMobileBackEnd::isServerTimeGet()) return false;
    const DateTime now = TimeManager::GetInstance().GetLagMixTime();
    // After a long absence the check is booked with the welcome's coins, so that a kill before them loses neither.
    if ((now - Player().m_LastLoginCheckTime).TotalDays() < kLongAbsenceDays) {
        Player().m_LastLoginCheckTime = now;
        return false;
    }
    Player().m_LoginSpan = {};
    mySeq = Step::eStartWelcomeBack;
    return true;
}

void StateMainMenu::WelcomeBack() {
    Pet().SetLoginLongSpanText(Text(TID_MAIN_MENU_083));
    const DateTime now = TimeManager::GetInstance().GetLagMixTime();
    // The new check time goes in with the gifts, and the next TryWelcomeBack then finds an absence
    // of almost nothing.
    Player().Pay({.coins = kWelcomeBackCoins, .leads = kWelcomeBackLeads, .record = [now](Global& player) {
                      player.m_LastLoginCheckTime = now;
                  }});
    ShowLeads(kWelcomeBackLeads);
    PostAnalytics(ePostMessageType::eFREE_LEAD, "ログイン間隔空いた分三つね");
    ThrowCoins();
    mySeq = Step::eWelcomeBackCoins;
}

bool StateMainMenu::TryCalendar() {
    if (!CalenderEvent::TodayEventCheck() && !CalenderEvent::LoginDurationCheker()) return false;
    mySeq = Step::eStartCalendar;
    return true;
}

void StateMainMenu::GiveCalendarPresent() {
    Pet().SetCalenderEventText(CalenderEvent::GetPetTalkText());
    CalenderEvent::GetBonusItems(Pet().isCat());

    const Present kind = CalenderEvent::GetPresentType();
    // Gold, with or without a lead, is thrown as coins; every other kind comes in a box.
    if (kind == Present::eITEM_GOLDONLY || kind == Present::eITEM_GOLD_AND_LEAD) {
        ThrowCoins();
        mySeq = Step::eCalendarCoins;
    } else {
        ThrowPresent(kind, Pet().isCat());
        mySeq = Step::eCalendarItems;
    }
}

/// Asks once after a whole number of weeks, once more if that was taken up, and monthly when the player is stuck.
bool StateMainMenu::TryReview() {
    Global& player = Player();
    const TimeSpan played = TimeManager::GetInstance().GetToday() - TimeManager::FlatTime(player.m_PlayStartDate);
    const int days = static_cast<int>(played.TotalDays());
    // After 14 days 14 % 7 is 0 and the review is due, after 15 it is not. The first day would
    // pass as well, as 0 % 7 is 0, hence days > 0.
    const bool isFirstDue =
        !player.m_isReviewCheck && !player.m_isTodayReviews && days > 0 && days % kDaysBetweenReviewChances == 0;
    // Needs no whole week, just a first review that EndReview has marked as taken up.
    const bool isSecondDue = player.m_isReviewCheck && !player.m_isReviewCheckSecond;

    if (isFirstDue || isSecondDue) {
        player.m_isTodayReviews = true;
        // Marked when the window opens, whatever the player answers, so the second request comes
        // once.
        if (isSecondDue) player.m_isReviewCheckSecond = true;
    } else if (i_ResucueReviewCheck()) {
        Log::Line("救済発動");
        // Starts the month that i_ResucueReviewCheck waits for before it agrees again.
        player.m_RescueReview = Clock::Now();
    } else {
        return false;
    }
    Create(Main().m_AppReviewWindow, "Main/Component/AppReviewWindowManager").Initialize(isSecondDue);
    Main().m_eGameModeState = eMODE_STATE::eREVIEW_MODE;
    mySeq = Step::eReviewed;
    return true;
}

bool StateMainMenu::i_ResucueReviewCheck() {
    const Global& player = Player();
    // Gauges of 40, 35, 80 and 90 count as two low ones, which is enough. The remaining conditions
    // must hold too: the coin hints used up, no leads, few coins and a month since the last
    // rescue.
    const auto lowGauges =
        std::ranges::count_if(CareGaugesOf(Pet()), [](float points) { return points <= kRescueLowGauge; });
    return CoinHintsShown() >= kMostCoinHints && lowGauges >= kRescueLowGauges && player.TotalLife() <= 0 &&
           player.Coin <= kRescueMostCoins && Clock::Now() >= player.m_RescueReview.AddMonths(1);
}

void StateMainMenu::EndReview() {
    if (Main().m_AppReviewWindow->isResult()) {
        // The mark is recorded with the coins, and it is what makes the second request due. A
        // window closed without a result pays nothing and leaves the mark alone.
        Player().Pay({.coins = kReviewCoins, .record = [](Global& player) { player.m_isReviewCheck = true; }});
        ShowCoins();
    }
    Dismiss(Main().m_AppReviewWindow, Step::eIdle);
}

}  // namespace fluffin
