#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/TimeSpan.h"

namespace fluffin {

enum class DayOfWeek { eSunday = 0, eMonday, eTuesday, eWednesday, eThursday, eFriday, eSaturday };

/// A wall-clock date and time, in ticks of 100 ns since 0001-01-01. Values read from the clock are flagged as local.
/// The flag survives arithmetic, plays no part in comparing or subtracting, and matters only to the binary form.
class DateTime {
public:
    /// The smallest date: 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    /// Throws std::out_of_range when there is no such date or time of day.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static std::optional<DateTime> TryMake(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads "2026-05-04", "2026-05-04T09:00:00" or "2026-05-04T09:00:00.250Z".
    static std::optional<DateTime> ParseIso(std::string_view text);
    static DateTime FromTicks(int64_t ticks, bool isLocal = false);
    /// Throws std::out_of_range for a value outside the years 1 to 9999.
    static DateTime FromBinary(int64_t binary);
    /// 1970-01-01 00:00:00 plus the span.
    static DateTime FromUnixTime(TimeSpan sinceEpoch);
    static int DaysInMonth(int year, int month);

    /// The form in save files: a local value is its UTC ticks with bit 63 set, any other its plain ticks.
    int64_t ToBinary() const;
    int64_t Ticks() const { return m_Ticks; }
    TimeSpan UnixTime() const;
    bool isLocal() const { return m_isLocal; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DayOfWeek Weekday() const;
    TimeSpan TimeOfDay() const;
    /// This day's 00:00:00. Being a calendar date, it is not flagged as local.
    DateTime Date() const { return FromTicks(m_Ticks - TimeOfDay().Ticks()); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    /// Takes this value as UTC and gives the device's wall-clock time at that instant, and the reverse.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// "05/04/2026 09:00:00", month first.
    std::string ToString() const;
    /// "2026-05-04T09:00:00".
    std::string ToIso() const;

    /// Sums stop at the ends of the calendar.
    DateTime operator+(TimeSpan span) const { return FromTicks(m_Ticks + span.Ticks(), m_isLocal); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_Ticks - other.m_Ticks); }
    bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    auto operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

private:
    int64_t m_Ticks = 0;
    bool m_isLocal = false;
};

}  // namespace fluffin
