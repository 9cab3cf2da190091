/*
 * Turns the weekday names, dates and times of day of a schedule into flags and time values.
 * Malformed text gives an empty result or `NO_DAY`, so callers must check before use.
 */
#include "online/Schedule.h"

#include <algorithm>
#include <array>

#include "platform/core/Strings.h"

namespace fluffin::Schedule {
namespace {

constexpr std::array<std::string_view, 7> kDayNames = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Further parts are ignored.
template <size_t N>
std::optional<std::array<int, N>> ParseNumbers(std::string_view text, char separator) {
    const auto parts = Strings::Split(text, separator);
    // Left unset at first, which is fine because it is returned only when all N numbers were read.
    // "2016_9" lacks a third part and gives nothing.
    std::array<int, N> numbers;
    for (size_t i = 0; i < N; ++i) {
        const auto number = i < parts.size() ? Strings::ParseInt(parts[i]) : std::nullopt;
        if (!number) return {};
        numbers[i] = *number;
    }
    return numbers;
}

}  // namespace

eWEEK_FLAG WeekFlagOf(DateTime time) {
    // The weekday counts from Sunday as 0, the flags from Monday: Sunday gives (0 + 6) % 7 = 6,
    // and 1 << 6 is `SUN_DAY`.
    const int daysSinceMonday = (static_cast<int>(time.Weekday()) + 6) % 7;
    return static_cast<eWEEK_FLAG>(MON_DAY << daysSinceMonday);
}

eWEEK_FLAG ParseWeekday(std::string_view name) {
    const auto day = std::ranges::find(kDayNames, name);
    // The names stand in the order of the bits: "Wed" is at 2, and 1 << 2 is 4.
    return day == kDayNames.end() ? NO_DAY : static_cast<eWEEK_FLAG>(MON_DAY << (day - kDayNames.begin()));
}

std::optional<DateTime> ParseFirstDay(std::string_view text) {
    const auto numbers = ParseNumbers<3>(text, '_');
    if (!numbers) return {};
    const auto [year, month, day] = *numbers;
    return DateTime::TryMake(year, month, day);
}

std::optional<DateTime> ParseLastDay(std::string_view text) {
    const auto day = ParseFirstDay(text);
    if (!day) return {};
    return *day + TimeSpan(23, 59, 59);
}

std::optional<TimeSpan> ParseTimeOfDay(std::string_view text) {
    const auto numbers = ParseNumbers<2>(text, ':');
    if (!numbers) return {};
    const auto [hour, minute] = *numbers;
    // "24:00" is refused.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return {};
    return TimeSpan(hour, minute, 0);
}

}  // namespace fluffin::Schedule
