#include "shops/prizes/ConnectLoginWindow.h"

#include <algorithm>

#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/TimeManager.h"
#include "frame/save/Save.h"
#include "online/backend/MyMobileBackEnd.h"
#include "online/notices/InfomationWindow.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr int kCoinDays = 5;
constexpr int kCoinsPerDay = 10;
constexpr TimeSpan kLastDayLength{23, 59, 59};

bool isCampaignDay(DateTime serverTime) {
    return MyMobileBackEnd::isServerTimeGet() &&
           InfomationWindow::CheckNowInfomationConnectLogin(InfomationWindow::ConvertTime2Week(serverTime));
}

std::string PresentLabel(int day) {
    if (day > kCoinDays) return Text(GID_CONNECT_LOGIN_WINDOW_008);
    return Text(GID_CONNECT_LOGIN_WINDOW_007, {{"[NUM]", day * kCoinsPerDay}});
}

}  // namespace

REGISTER_COMPONENT(ConnectLoginWindow);

void ConnectLoginWindow::Bind(Fields& fields) {
    WindowAttachment::Bind(fields);
    BIND(m_Dim, m_WindowText, m_WindowTextSub1, m_WindowTextSub2);
}

void ConnectLoginWindow::OnCreate() {
    BaseSizeSet();
    WindowMinimumSizeSet();
    Save::GetInstance().LoadConnectLogin(m_Record);
}

void ConnectLoginWindow::OnUpdate() {
    switch (m_Sequense) {
    case Step::eWaitTouch:
        if (Input::isReleased()) m_Sequense = Step::eClosing;
        break;
    default:
        OpenOrClose(*this, m_Sequense, Step::eWaitTouch, Step::eFinished);
        break;
    }
    m_Dim->SetVisible(SizeRate > 0);
}

bool ConnectLoginWindow::isDuringCheck() {
    const DateTime now = TimeManager::GetInstance().GetLagMixTime();
    if (m_OneCheckEnd || !isCampaignDay(now)) return false;
    m_LastDay = now >= InfomationWindow::GetConnectLoginLastDay() - kLastDayLength;
    return true;
}

bool ConnectLoginWindow::CheckLoginBonus(bool isCat) {
    m_OneCheckEnd = true;
    const DateTime now = TimeManager::GetInstance().GetLagMixTime();
    if (!isCampaignDay(now)) return false;
    Global& player = Global::GetInstance();
    Save& save = Save::GetInstance();
    const DateTime today = TimeManager::FlatTime(now);
    // The days that the player's record has paid and this file lacks: a kill or a failed write came between.
    const int paidRun = player.m_StreakPaidDay == DateTime() ? 0 : std::max(player.m_StreakPaidRun, 1);
    const bool isBooked = m_Record.Book(TimeManager::FlatTime(player.m_StreakPaidDay), paidRun, today);
    // With neither its file nor a run in the player's record, nothing tells the day of the streak.
    if (save.isUnreadable(Save::kConnectLogin) && paidRun == 0) return false;
    if (m_Record.isLapDayCheck(now)) {
        if (isBooked) save.WriteConnectLogin(m_Record);
        return false;
    }
    m_Record.Add(now);
    const int day = m_Record.i_ConnectLogindays(now);
    i_TextUpdate(day);
    m_PresentType = day <= kCoinDays ? ePRESENT_TYPE::eCOIN : ePRESENT_TYPE::eWHEEL_GAME;
    m_GetCoinNum = day <= kCoinDays ? day * kCoinsPerDay : 0;

    // The coins or the roulette's prize, their day and the streak's length go in one write of the player's record.
    // The streak's file follows only once that is on the disk; a kill or a failed write in between is booked at the
    // next start.
    if (player.m_StreakPaidDay != today) {
        const auto markDay = [today, day](Global& paid) {
            paid.m_StreakPaidDay = today;
            paid.m_StreakPaidRun = day;
        };
        if (m_PresentType == ePRESENT_TYPE::eWHEEL_GAME) {
            m_Spin = WheelSpin::Draw(isCat, player.Coin);
            m_Spin->Pay(player, markDay);
        } else {
            player.Pay({.coins = m_GetCoinNum, .record = markDay});
        }
    }
    if (save.isSaved(Save::kGlobal)) save.WriteConnectLogin(m_Record);
    return true;
}

void ConnectLoginWindow::i_TextUpdate(int day) {
    m_WindowText->SetText(Text(GID_CONNECT_LOGIN_WINDOW_002, {{"[NUM]", day}, {"[TEXT]", PresentLabel(day)}}));
    if (m_LastDay) {
        m_WindowText->SetLocalPosition({0, 0});
        m_WindowTextSub1->SetVisible(false);
        m_WindowTextSub2->SetVisible(false);
    } else if (day < kCoinDays) {
        m_WindowTextSub1->SetText(Text(GID_CONNECT_LOGIN_WINDOW_003, {{"[TEXT]", PresentLabel(day + 1)}}));
        m_WindowTextSub2->SetText(Text(GID_CONNECT_LOGIN_WINDOW_004));
    } else {
        m_WindowTextSub1->SetText(Text(day == kCoinDays ? GID_CONNECT_LOGIN_WINDOW_005 : GID_CONNECT_LOGIN_WINDOW_006));
    }
}

}  // namespace fluffin
