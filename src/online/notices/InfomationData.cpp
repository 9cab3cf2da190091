#include "online/notices/InfomationData.h"

#include "platform/core/Strings.h"

namespace fluffin {
namespace {

enum Field { eTitle, eText, eStart, eEnd, eCoinDouble, eDiamondPop, eLoginBonus, eWheelGame, eConnectLogin };

// A token that names no day cancels the days before it.
int ConvertString2Weeks(std::string_view list) {
    int week = NO_DAY;
    for (const std::string& token : Strings::Split(list, '_')) {
        const eWEEK_FLAG day = Schedule::ParseWeekday(token);
        week = day == NO_DAY ? NO_DAY : week | day;
    }
    return week;
}

}  // namespace

std::optional<InfomationData> InfomationData::Parse(std::span<const std::string> fields) {
    if (fields.size() < kFieldCount) return {};
    const auto start = Schedule::ParseFirstDay(fields[eStart]);
    const auto end = Schedule::ParseLastDay(fields[eEnd]);
    if (!start || !end) return {};
    return InfomationData{
        .m_InfomationTitle = fields[eTitle],
        .m_InfomationText = Strings::ReplaceAll(fields[eText], "\\n", "\n"),
        .m_StartDate = *start,
        .m_EndDate = *end,
        .m_CoinDoubleWeekInfo = {ConvertString2Weeks(fields[eCoinDouble])},
        .m_DiamondPopWeekInfo = {ConvertString2Weeks(fields[eDiamondPop])},
        .m_LoginBonusWeekInfo = {ConvertString2Weeks(fields[eLoginBonus])},
        .m_WheelGameWeekInfo = {ConvertString2Weeks(fields[eWheelGame])},
        .m_ConnectLoginGameWeekInfo = {ConvertString2Weeks(fields[eConnectLogin])},
    };
}

}  // namespace fluffin
