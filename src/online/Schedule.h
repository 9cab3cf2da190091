#pragma once

#include <optional>
#include <string_view>

#include "platform/time/DateTime.h"

namespace fluffin {

/// Weekdays as bits, so that an int holds a set of them.
enum eWEEK_FLAG {
    NO_DAY = 0,
    MON_DAY = 1,
    TUES_DAY = 2,
    WEDNES_DAY = 4,
    THURS_DAY = 8,
    FRY_DAY = 16,
    SATUR_DAY = 32,
    SUN_DAY = 64,
    ALL_DAY = 65535,
};

/// The days and dates of the downloaded schedules.
namespace Schedule {

eWEEK_FLAG WeekFlagOf(DateTime time);
/// From "Mon" to "Sun"; any other text is `NO_DAY`.
eWEEK_FLAG ParseWeekday(std::string_view name);
/// The first and the last second of a day written as "2016_9_30".
std::optional<DateTime> ParseFirstDay(std::string_view text);
std::optional<DateTime> ParseLastDay(std::string_view text);
/// From "9:00".
std::optional<TimeSpan> ParseTimeOfDay(std::string_view text);

}  // namespace Schedule
}  // namespace fluffin
