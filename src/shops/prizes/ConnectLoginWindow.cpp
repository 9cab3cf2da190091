#include "shops/prizes/ConnectLoginWindow.h"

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

bool ConnectLoginWindow::CheckLoginBonus() {
    m_OneCheckEnd = true;
    const DateTime now = TimeManager::GetInstance().GetLagMixTime();
    if (!isCampaignDay(now) || m_Record.isLapDayCheck(now)) return false;
    m_Record.Add(now);
    const int day = m_Record.i_ConnectLogindays(now);
    i_TextUpdate(day);
    m_PresentType = day <= kCoinDays ? ePRESENT_TYPE::eCOIN : ePRESENT_TYPE::eWHEEL_GAME;
    m_GetCoinNum = day <= kCoinDays ? day * kCoinsPerDay : 0;

    // The coins and their day go in one write of the player's record, and the streak's file follows. A kill in
    // between leaves the day paid there, and the next start books it without paying again.
    const DateTime today = TimeManager::FlatTime(now);
    Global& player = Global::GetInstance();
    if (player.m_StreakPaidDay != today) {
        player.Pay({.coins = m_GetCoinNum, .record = [today](Global& paid) { paid.m_StreakPaidDay = today; }});
    }
    Save::GetInstance().WriteConnectLogin(m_Record);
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
