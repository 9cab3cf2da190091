/*
 * Copies the downloaded notices into the shared list and answers campaign questions from it. Each
 * weekly question picks a clock, takes the first campaign notice whose period holds that time, and
 * lets that notice's week bits decide. While the list is empty these questions are answered with
 * no.
 */
#include "online/notices/InfomationWindow.h"

#include <algorithm>

#include "frame/TimeManager.h"
#include "online/notices/InfomationDownloader.h"

namespace fluffin {
namespace {

DateTime DeviceTime() {
    return TimeManager::GetInstance().m_Time;
}

DateTime ServerTime() {
    return TimeManager::GetInstance().GetBestKnownTime();
}

// The result points into the shared list, so it must not be kept across a call that rebuilds the
// list. List order matters: of two overlapping campaigns the later is not consulted, even if only
// it has the week bit asked for.
const InfomationData* CampaignAt(DateTime time) {
    for (const InfomationData& notice : InfomationWindow::m_InfomationsList) {
        if (notice.m_isCampaign && !notice.m_OnlyNotify && notice.CheckPeriod(time)) return &notice;
    }
    return nullptr;
}

// The pointer to member names which of the notice's campaign details is asked, so one lookup
// serves all the weekly questions.
bool isRunning(InfomationData::CampaignDetail InfomationData::*campaign, DateTime time, int week) {
    const InfomationData* notice = CampaignAt(time);
    return notice && (notice->*campaign).CheckWeek(week);
}

}  // namespace

void InfomationWindow::InfomationLoad() {
    if (m_isLoad) return;
    m_InfomationsList.clear();
    for (const auto& downloaded : InfomationDownloader::m_InfomationDataList) {
        m_InfomationsList.push_back(downloaded.m_infodata);
    }
    // An empty download leaves the flag false, so a later call tries again.
    m_isLoad = !m_InfomationsList.empty();
}

bool InfomationWindow::CheckInfomationPrintLimit(eINFOMATION_TYPE type) {
    return std::ranges::any_of(m_InfomationsList, [type](const auto& notice) { return isShownIn(type, notice); });
}

bool InfomationWindow::isShownIn(eINFOMATION_TYPE type, const InfomationData& notice) {
    // The first mode looks at the flag alone and ignores the period.
    return type == eINFOMATION_TYPE::eNoPrintCheckMode ? !notice.m_isTodayNoPrint : notice.CheckPeriod(DeviceTime());
}

bool InfomationWindow::CheckNowCampaignDuring() {
    return CampaignAt(DeviceTime()) != nullptr;
}

bool InfomationWindow::CheckNowInfomationCoinPop(int week) {
    return isRunning(&InfomationData::m_CoinDoubleWeekInfo, DeviceTime(), week);
}

bool InfomationWindow::CheckNowInfomationDiamPop(int week) {
    return isRunning(&InfomationData::m_DiamondPopWeekInfo, DeviceTime(), week);
}

bool InfomationWindow::CheckNowInfomationLogin(int week) {
    return isRunning(&InfomationData::m_LoginBonusWeekInfo, ServerTime(), week);
}

bool InfomationWindow::CheckNowInfomationWheelGame(int week) {
    return isRunning(&InfomationData::m_WheelGameWeekInfo, ServerTime(), week);
}

bool InfomationWindow::CheckNowInfomationConnectLogin(int week) {
    return isRunning(&InfomationData::m_ConnectLoginGameWeekInfo, ServerTime(), week);
}

DateTime InfomationWindow::GetConnectLoginLastDay() {
    const InfomationData* notice = CampaignAt(ServerTime());
    // The end date is that of the whole notice; its connect-login weeks are not checked here.
    return notice ? notice->m_EndDate : DateTime(2020, 1, 1);
}

}  // namespace fluffin
