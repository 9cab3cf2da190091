#pragma once

#include <vector>

#include "online/notices/InfomationData.h"
#include "platform/scene/Component.h"

namespace fluffin {

/// Keeps the run's notices and answers the other screens' questions about campaigns (InfomationWindowCampaigns.cpp).
class InfomationWindow : public Component {
public:
    enum class eINFOMATION_TYPE {
        eNoPrintCheckMode,  ///< The notices that are not hidden for today.
        eAbslutePrintMode,  ///< The notices in their period.
    };

    /// Takes over the downloaded notices, once there are any.
    static void InfomationLoad();
    /// Whether the mode has a notice to show.
    static bool CheckInfomationPrintLimit(eINFOMATION_TYPE type);

    // The first campaign notice in its period decides alone. `week` holds bits of `eWEEK_FLAG`.
    // These three go by the device's time,
    static bool CheckNowCampaignDuring();
    static bool CheckNowInfomationCoinPop(int week);
    static bool CheckNowInfomationDiamPop(int week);
    // and these four by the server's.
    static bool CheckNowInfomationLogin(int week);
    static bool CheckNowInfomationWheelGame(int week);
    static bool CheckNowInfomationConnectLogin(int week);
    static DateTime GetConnectLoginLastDay();

    static eWEEK_FLAG ConvertTime2Week(DateTime time) { return Schedule::WeekFlagOf(time); }

    /// The notices have been loaded, or there are none to wait for.
    static inline bool m_isLoad = false;
    static inline std::vector<InfomationData> m_InfomationsList;

private:
    static bool isShownIn(eINFOMATION_TYPE type, const InfomationData& notice);
};

}  // namespace fluffin
