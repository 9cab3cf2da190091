/*
 * Converts between a tick count and calendar fields, ISO text, Unix time, the device's zone and a
 * 64-bit binary form. Fields are checked by TryMake, and results are built by FromTicks, which
 * holds them within the calendar. Calendar parts are worked out from the ticks on each call. The
 * zone's offset is asked of the C library for one instant at a time, so going from local time to
 * UTC takes two tries.
 */
#include "platform/time/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace fluffin {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int64_t kDaysBefore1970 = 719'162;
constexpr int64_t kEpochTicks = kDaysBefore1970 * TimeSpan::kTicksPerDay;
// The last tick of 9999-12-31: the days of the years 1 to 9999, less one tick.
constexpr int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr uint64_t kLocalBit = uint64_t{1} << 63;
constexpr int64_t kTickRange = int64_t{1} << 62;

// Ticks must not be negative, since the division cuts toward zero. Tick 0 gives day -719162
// counted from 1970, which is 0001-01-01.
chrono::year_month_day CalendarDay(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBefore1970));
}

int64_t ZoneOffsetAt(int64_t utcTicks) {
    const std::time_t seconds = utcTicks / TimeSpan::kTicksPerSecond - kEpochTicks / TimeSpan::kTicksPerSecond;
    std::tm parts{};
    // localtime_r need not read the zone settings itself, so they are loaded first.
    tzset();
    return localtime_r(&seconds, &parts) ? parts.tm_gmtoff * TimeSpan::kTicksPerSecond : 0;
}

// The offset depends on the instant that is being looked for, so a first guess is refined once.
int64_t UtcTicksOf(int64_t localTicks) {
    // In New York on the spring change, 03:30 local is first read as 03:30 UTC, where the offset
    // is still -5 h. That guesses 08:30 UTC, where it is -4 h, and so gives 07:30 UTC.
    return localTicks - ZoneOffsetAt(localTicks - ZoneOffsetAt(localTicks));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto made = TryMake(year, month, day, hour, minute, second);
    if (!made) {
        throw std::out_of_range(fmt::format("no such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    *this = *made;
}

std::optional<DateTime> DateTime::TryMake(int year, int month, int day, int hour, int minute, int second) {
    // The order matters: DaysInMonth is asked only once the month is known to be valid.
    if (year < 1 || year > kLastYear || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return {};
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return {};
    const chrono::sys_days date = chrono::year(year) / month / day;
    return FromUnixTime(TimeSpan::FromTicks(date.time_since_epoch().count() * TimeSpan::kTicksPerDay) +
                        TimeSpan(hour, minute, second));
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, milliseconds = 0;
    const auto take = [&text](const char* pattern, auto*... fields) {
        // %n is filled only when all before it has matched. After a partial match the length stays
        // 0, the text stays whole, and the check for leftovers refuses it.
        int length = 0;
        std::sscanf(std::string(text).c_str(), pattern, fields..., &length);
        text.remove_prefix(length);
        return length > 0;
    };
    if (!take("%4d-%2d-%2d%n", &year, &month, &day)) return {};
    if (take("T%2d:%2d:%2d%n", &hour, &minute, &second)) take(".%3d%n", &milliseconds);
    if (!text.empty() && text != "Z") return {};
    const auto made = TryMake(year, month, day, hour, minute, second);
    if (!made) return {};
    return made->AddSeconds(milliseconds / 1000.0);
}

DateTime DateTime::FromTicks(int64_t ticks, bool isLocal) {
    DateTime time;
    time.m_Ticks = std::clamp<int64_t>(ticks, 0, kLastTick);
    time.m_isLocal = isLocal;
    return time;
}

DateTime DateTime::FromBinary(int64_t binary) {
    const bool isLocal = (binary & kLocalBit) != 0;
    // The ticks take the low 62 bits. Of the two above them, only bit 63 is read.
    int64_t ticks = binary & (kTickRange - 1);
    // East of Greenwich the first local hours of the calendar lie before UTC's zero, and wrap around.
    if (isLocal && ticks > kTickRange - TimeSpan::kTicksPerDay) ticks -= kTickRange;
    // West of Greenwich the last local hours of 9999 fall after UTC's last tick, so a local value
    // gets a day more.
    if (ticks > kLastTick + (isLocal ? TimeSpan::kTicksPerDay : 0)) throw std::out_of_range("not a binary date");
    return FromTicks(isLocal ? ticks + ZoneOffsetAt(ticks) : ticks, isLocal);
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) {
    return FromTicks(kEpochTicks) + sinceEpoch;
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int64_t DateTime::ToBinary() const {
    if (!m_isLocal) return m_Ticks;
    // At an offset of +1 h, local 0001-01-01 00:00 is -1 h in UTC. The mask stores that as
    // kTickRange less one hour, which FromBinary undoes.
    return static_cast<int64_t>((UtcTicksOf(m_Ticks) & (kTickRange - 1)) | kLocalBit);
}

TimeSpan DateTime::UnixTime() const {
    return TimeSpan::FromTicks(m_Ticks - kEpochTicks);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(m_Ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_Ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_Ticks).day()));
}

DayOfWeek DateTime::Weekday() const {
    return static_cast<DayOfWeek>(chrono::weekday(CalendarDay(m_Ticks)).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan::FromTicks(m_Ticks % TimeSpan::kTicksPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    // Months are counted from zero, so 12 is January of year 1. For 2024-01-31 plus one month,
    // 24289 gives year 2024 and month 2, and the day drops from 31 to 29.
    const int target = std::clamp(Year() * 12 + Month() - 1 + months, 12, kLastYear * 12 + 11);
    const int year = target / 12;
    const int month = target % 12 + 1;
    // Adding the distance between two midnights keeps the time of day and the local flag.
    return *this + (DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) - Date());
}

DateTime DateTime::ToLocalTime() const {
    return FromTicks(m_Ticks + ZoneOffsetAt(m_Ticks), true);
}

DateTime DateTime::ToUniversalTime() const {
    return FromTicks(UtcTicksOf(m_Ticks));
}

std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

std::string DateTime::ToIso() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

}  // namespace fluffin
