/*
 * Runs the bedroom as a chain of steps, one branch of `Exec` per frame. Special items come first,
 * then notices, the special event, the daily box, update news and the monthly box, until the pet
 * lies asleep and can be woken. Each window is created by one step, polled by another and
 * destroyed when it ends. Waking leads through dawn and getting up to a fade, after which the
 * state changes to the home screen. The night sprite belongs to the main manager, while the other
 * windows and sprites are this state's own.
 */
#include "home/StateGotoBed.h"

#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/TimeManager.h"
#include "frame/ui/buttons/CheatButton.h"
#include "hud/PlayerUI.h"
#include "online/ads/LoadAdsManager.h"
#include "online/backend/MyMobileBackEnd.h"
#include "online/notices/InfomationWindow.h"
#include "online/notices/UpdateInfomationWindow.h"
#include "pet/PetModelManager.h"
#include "shops/prizes/LoginBonus.h"
#include "talk/SpecialEventManager.h"
#include "talk/SpecialItemInfomationWindow.h"

namespace fluffin {
namespace {

// Used both to decide whether notices open and whether another follows, so the two questions
// agree.
constexpr auto kUnreadNotices = InfomationWindow::eINFOMATION_TYPE::eNoPrintCheckMode;
constexpr int kSpecialItemMornings = 5;

constexpr float kServerTimeTicks = 30;
constexpr float kTicksPerSnore = 300;
constexpr float kTicksToFirstSnore = 20;
constexpr float kDawnTicks = 60;
constexpr float kGettingUpTicks = 80;

enum { kCatHouseFrame, kDogHouseFrame };

DateTime ServerNow() {
    return TimeManager::GetInstance().GetLagMixTime();
}

}  // namespace

REGISTER_STATE(eGotoBed, StateGotoBed);

void StateGotoBed::Enter() {
    Hud().SetBottomUIHidePosition();
    Hud().SetPetName(Pet().GetPetName());
    Create(m_CheatButton, "Main/Component/CheatButton").SetVisible(false);

    Ref<Sprite>& night = Main().BedShadow;
    // The sprite outlives this state, since `Exit` only hides it. A later visit reuses it and must
    // restore the alpha that `Dawn` took away.
    if (!night) Create(night, "Main/Prototypes/BedShadow");
    night->SetVisible(true);
    night->SetAlpha(1);
    Main().m_MainBack->SetFrame(kBackBedroom);
    Main().m_MainBack->SetVisible(true);
    Main().i_SetThreeDimentionCameraDefaultSetting();

    PetModelManager& pet = Pet();
    pet.SetPetModelVisible(true);
    pet.SetRoomModelVisible(false);
    pet.SetDefaultPositon();
    pet.SetBedInPosition();

    // Starting at 300 - 20 = 280 leaves 20 ticks to the first snore; later ones count from 0 and
    // take the full 300.
    m_ProductCount = kTicksPerSnore - kTicksToFirstSnore;
    seq = Step::eStart;
}

void StateGotoBed::Exec() {
    // This compares the numbers of the steps, so new steps need care. The special item steps are
    // 100 and 110, above `eToHome` at 70, and without the upper bound they would count as awake.
    const bool isAwake = seq >= Step::eDawn && seq <= Step::eToHome;
    if (!isAwake) Pet().LieLow();

    switch (seq) {
    case Step::eStart:
        Start();
        break;
    case Step::eOpenSpecialItems:
        Create(m_SpecialItemInfoCheckWindow, "Main/Component/SpecialItemInfomationWindow");
        seq = Step::eSpecialItems;
        break;
    case Step::eSpecialItems:
        if (!m_SpecialItemInfoCheckWindow->isEnd()) break;
        m_SpecialItemInfoCheckWindow.Destroy();
        // Back to `Start`, whose flag now lets it pass on to the notices.
        seq = Step::eStart;
        break;
    case Step::eNotice:
        ReadNotice();
        break;
    case Step::eNextNotice:
        // Stays in this step, asking again each frame, until the next notice is ready.
        if (m_InfomationWindow->SetUpNextInfomatin()) seq = Step::eNotice;
        break;
    case Step::eCheckSpecialEvent:
        CheckSpecialEvent();
        break;
    case Step::eSpecialEvent:
        if (!m_SpecialEventManager->isEnd()) break;
        m_SpecialEventManager.Destroy();
        seq = Step::eCheckDailyBonus;
        break;
    case Step::eCheckDailyBonus:
        CheckDailyBonus();
        break;
    case Step::eBonusBox:
        RunBonusBox();
        break;
    case Step::eCheckUpdates:
        CheckUpdates();
        break;
    case Step::eUpdates:
        m_UpdateWindow->ExecUpdate();
        if (!m_UpdateWindow->EndOfUpdateInfomations()) break;
        m_UpdateWindow.Destroy();
        seq = Step::eCheckMonthlyBonus;
        break;
    case Step::eCheckMonthlyBonus:
        CheckMonthlyBonus();
        break;
    case Step::eAsleep:
        Sleep();
        break;
    case Step::eHouseAd:
        if (!LoadAdsManager::GetInstance().isEnd()) break;
        LoadAdsManager::GetInstance().SetAdsVisible(false);
        // Nothing here resets this flag, so `Sleep` does not start a second ad.
        m_isAdsView = true;
        seq = Step::eAsleep;
        break;
    case Step::eDawn:
        Dawn();
        break;
    case Step::eGettingUp:
    case Step::eRunningOff:
        GetUp();
        break;
    case Step::eToHome:
        // The state changes only once the fade has finished, so the switch of screens is not seen.
        if (Fade().IsFinishFade()) GoHome();
        break;
    }
}

void StateGotoBed::Exit() {
    Main().BedShadow->SetVisible(false);
    i_PetHouseBreak();
    m_CheatButton.Destroy();
}

void StateGotoBed::i_PetHouseMake() {
    // An existing house is kept and only its frame is set again, so repeated calls do not pile up
    // houses.
    if (!m_PetHouse) Create(m_PetHouse, "Main/Prototypes/PetHouse");
    m_PetHouse->SetFrame(Pet().isCat() ? kCatHouseFrame : kDogHouseFrame);
}

/// A morning without a notice also goes without the special event and the daily box.
void StateGotoBed::Start() {
    Fade().ClearFade();
    // The flag stops the second pass through `Start` from opening the window again. The player's
    // count limits it across visits: counts 0 to 4 open it, and the fifth showing raises the count
    // to 5.
    if (!m_SpecialItemInfoCheck && Player().m_SpecialItemWindowPrintCount < kSpecialItemMornings) {
        m_SpecialItemInfoCheck = true;
        ++Player().m_SpecialItemWindowPrintCount;
        seq = Step::eOpenSpecialItems;
    } else if (InfomationWindow::CheckInfomationPrintLimit(kUnreadNotices)) {
        InfomationWindow& notices = Create(m_InfomationWindow, "Main/Component/InfomationWindow");
        notices.SetWindowOpen(true);
        notices.SetCheckMarkVisible(false);
        seq = Step::eNotice;
    } else {
        seq = Step::eCheckUpdates;
    }
}

void StateGotoBed::ReadNotice() {
    InfomationWindow& notices = *m_InfomationWindow;
    if (notices.TouchCheckMark()) {
        bool& isHiddenToday = Player().isTodayInfomationNoPrint;
        isHiddenToday = !isHiddenToday;
    }
    if (!notices.TouchCloseButton()) return;

    if (notices.isNextInfomation(kUnreadNotices)) {
        seq = Step::eNextNotice;
        return;
    }
    notices.SetWindowCloseAndAutoDelete();
    // The wait for the server's time begins with the daily check, so its count is cleared before
    // that step can be reached.
    timeOutCount = 0;
    seq = Step::eCheckSpecialEvent;
}

void StateGotoBed::CheckSpecialEvent() {
    const bool isOn = SpecialEventManager::isViewSpecialEvent(Clock::Now());
    if (isOn) Create(m_SpecialEventManager, "Main/Component/SpecialEventManager");
    seq = isOn ? Step::eSpecialEvent : Step::eCheckDailyBonus;
}

void StateGotoBed::CheckDailyBonus() {
    // Until the server's time is there, the step repeats; after 30 ticks the daily box is given up
    // and the update news follows.
    if (!MyMobileBackEnd::isServerTimeGet()) {
        if (CountTicks(timeOutCount, kServerTimeTicks)) seq = Step::eCheckUpdates;
    } else if (i_LoginBonusGetTodayCheck(ServerNow())) {
        OpenBonusBox();
    } else {
        seq = Step::eCheckUpdates;
    }
}

void StateGotoBed::CheckMonthlyBonus() {
    if (i_LoginBonusGetTodayThisMonth(ServerNow())) {
        OpenBonusBox();
    } else {
        seq = Step::eAsleep;
    }
}

bool StateGotoBed::i_LoginBonusGetTodayCheck(DateTime serverTime) {
    // All three must hold: a campaign is running, the server's weekday qualifies and today's bonus
    // check passes.
    return InfomationWindow::CheckNowCampaignDuring() &&
           InfomationWindow::CheckNowInfomationLogin(InfomationWindow::ConvertTime2Week(serverTime)) &&
           Player().CheckTodayLoginBonusGet(serverTime);
}

bool StateGotoBed::i_LoginBonusGetTodayThisMonth(DateTime serverTime) {
    return serverTime.Day() == 1 && Player().CheckTodayLoginBonusGet(serverTime);
}

void StateGotoBed::OpenBonusBox() {
    // Both the daily and the monthly box pass through here and return to the update check. After a
    // monthly box the monthly check therefore runs again, and today's bonus check must then fail
    // for the pet to fall asleep.
    Create(m_LoginBonusWindow, "Main/Component/LoginBonus").BoxOpenProductInit(ServerNow());
    prevCount = Player().Coin;
    seq = Step::eBonusBox;
}

void StateGotoBed::RunBonusBox() {
    const int coins = Player().Coin;
    // `exchange` stores the new amount and yields the old one, so the bar is told only on a
    // change. Going from 100 to 150 coins calls it once with 150; the next frame compares 150 with
    // 150.
    if (std::exchange(prevCount, coins) != coins) Hud().SetCalcCoinUpdater(coins);
    if (!m_LoginBonusWindow->BoxOpenProduct()) return;
    m_LoginBonusWindow.Destroy();
    seq = Step::eCheckUpdates;
}

void StateGotoBed::CheckUpdates() {
    UpdateInfomationWindow::Load();
    // The window itself knows whether there is news, so it has to be created before it can be
    // asked, and is destroyed at once if there is none.
    const bool hasNews = Create(m_UpdateWindow, "Main/Component/UpdateInfomationWindow").isUpdateInfo();
    if (!hasNews) m_UpdateWindow.Destroy();
    seq = hasNews ? Step::eUpdates : Step::eCheckMonthlyBonus;
}

void StateGotoBed::Sleep() {
    // The ad comes before snoring and touches: the return keeps the pet from being woken in the
    // frame that opens it.
    if (!m_isAdsView && LoadAdsManager::GetInstance().isCanShow()) {
        MyMobileBackEnd::SendWorldRunking();
        LoadAdsManager::GetInstance().SetAdsVisible(true);
        seq = Step::eHouseAd;
        return;
    }

    PetModelManager& pet = Pet();
    if (CountTicks(m_ProductCount, kTicksPerSnore)) {
        pet.SetZzzzIcon();
        m_ProductCount = 0;
    }
    if (!pet.ACT_CALL_TOUCH()) return;
    pet.AffectionBreak();
    pet.ActionStart();
    pet.ACT_BedOut();
    seq = Step::eDawn;
}

void StateGotoBed::Dawn() {
    Sprite& night = *Main().BedShadow;
    // Alpha falls from 1 by the share of 60 ticks that has passed, so 30 ticks leave 0.5.
    night.SetAlpha(night.Alpha() - Ticks() / kDawnTicks);
    if (night.Alpha() > 0) return;
    m_CheatButton->SetVisible(true);
    // The count still holds ticks from the snores and must start afresh for getting up.
    m_ProductCount = 0;
    seq = Step::eGettingUp;
}

void StateGotoBed::GetUp() {
    Pet().ACT_BedOut2();
    // The action's end is consulted only after the 80 ticks of `eGettingUp`. The button skips the
    // rest in either step.
    const bool hasLeft = seq == Step::eRunningOff && Pet().ActionEnd();
    if (hasLeft || m_CheatButton->TouchButton()) {
        Fade().StartFadeIn();
        Main().BedShadow->SetVisible(false);
        seq = Step::eToHome;
    } else if (CountTicks(m_ProductCount, kGettingUpTicks)) {
        seq = Step::eRunningOff;
    }
}

void StateGotoBed::GoHome() {
    Main().i_ChangeState(eGameState::eMainManu);
    Fade().StartFadeOut();
}

}  // namespace fluffin
