#include "online/notices/InfomationData.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Log.h"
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

// Each character that is kept takes at most 4 bytes of the field, so that a longer field is cut unread. Control
// characters are left out, as no label draws them.
std::string CutMessage(std::string_view field) {
    constexpr size_t kMostBytesRead = 4 * InfomationData::kMostTextUnits + 4;
    std::string text = Strings::Printable(Strings::ReplaceAll(field.substr(0, kMostBytesRead), "\\n", "\n"),
                                          InfomationData::kMostTextUnits + 1);
    if (field.size() <= kMostBytesRead && std::ranges::count(text, '\n') < InfomationData::kMostTextLines &&
        Strings::Utf16Length(text) <= InfomationData::kMostTextUnits) {
        return text;
    }
    // Up to the line break that ends the last line kept, if there is one.
    size_t end = std::string::npos;
    for (int line = 0; line < InfomationData::kMostTextLines; ++line) {
        end = text.find('\n', end + 1);
        if (end == std::string::npos) break;
    }
    Log::Warning(fmt::format("A notice's message of {} bytes is cut to its start", field.size()));
    return Strings::CutToUtf16Length(std::string_view(text).substr(0, end), InfomationData::kMostTextUnits);
}

std::string CutTitle(std::string_view field) {
    const std::string title = Strings::Printable(field, InfomationData::kMostTitleUnits + 1);
    if (Strings::Utf16Length(title) <= InfomationData::kMostTitleUnits) return title;
    Log::Warning(fmt::format("A notice's title of {} bytes is cut to its start", field.size()));
    return Strings::CutToUtf16Length(title, InfomationData::kMostTitleUnits);
}

}  // namespace

std::optional<InfomationData> InfomationData::Parse(std::span<const std::string> fields) {
    if (fields.size() < kFieldCount) return {};
    const auto start = Schedule::ParseFirstDay(fields[eStart]);
    const auto end = Schedule::ParseLastDay(fields[eEnd]);
    if (!start || !end) return {};
    return InfomationData{
        .m_InfomationTitle = CutTitle(fields[eTitle]),
        .m_InfomationText = CutMessage(fields[eText]),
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
