#pragma once

#include <optional>
#include <span>
#include <string>

#include "online/Schedule.h"

namespace fluffin {

/// One downloaded notice, with the weekdays of the campaigns that run during its period.
struct InfomationData {
    struct CampaignDetail {
        bool CheckWeek(int week) const { return (m_Week & week) != 0; }

        /// Bits of `eWEEK_FLAG`.
        int m_Week = NO_DAY;
    };

    static constexpr size_t kFieldCount = 9;
    /// The window shows a few lines; a message beyond these is cut, with a log line, before anything lays it out.
    static constexpr int kMostTextLines = 20;
    static constexpr int kMostTextUnits = 1000;
    /// A title is drawn on one line at the top of the window.
    static constexpr int kMostTitleUnits = 100;

    /// From its fields in the notice file, which lead the span. None when one is missing or a date is no date.
    static std::optional<InfomationData> Parse(std::span<const std::string> fields);

    bool CheckPeriod(DateTime time) const { return m_StartDate <= time && time < m_EndDate; }

    /// Left out of the notices that are shown on waking.
    bool m_isTodayNoPrint = false;
    std::string m_InfomationTitle;
    std::string m_InfomationText;
    int m_InfomationBannerIndex = 0;
    DateTime m_StartDate;
    DateTime m_EndDate;
    bool m_isCampaign = true;
    bool m_OnlyNotify = false;
    CampaignDetail m_CoinDoubleWeekInfo;
    CampaignDetail m_DiamondPopWeekInfo;
    CampaignDetail m_LoginBonusWeekInfo;
    CampaignDetail m_WheelGameWeekInfo;
    CampaignDetail m_ConnectLoginGameWeekInfo;
};

}  // namespace fluffin
