/*
 * Holds a signed length of time as a whole number of ticks, so that sums and comparisons are
 * exact. Floating point comes in only when a span is made from an amount with a fraction or read
 * as a total in one unit.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

namespace fluffin {

/// A signed length of calendar time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    // Parts may be negative or pass a clock's range: (0, 90, 0) is an hour and a half. The 64-bit
    // constants widen each product before it can overflow an int.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : m_Ticks(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    static constexpr TimeSpan FromTicks(int64_t ticks) {
        TimeSpan span;
        span.m_Ticks = ticks;
        return span;
    }
    static constexpr TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
    static constexpr TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }

    constexpr int64_t Ticks() const { return m_Ticks; }

    /// The parts of "days hours:minutes:seconds", each cut toward zero and with the span's sign.
    constexpr int Days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
    // A span of -90 minutes gives -1 here and -30 from Minutes.
    constexpr int Hours() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }

    /// The whole span in one unit, with its fraction.
    constexpr double TotalDays() const { return static_cast<double>(m_Ticks) / kTicksPerDay; }
    // A span of 90 minutes gives 1.5, where Hours gives 1.
    constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / kTicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(m_Ticks - other.m_Ticks); }
    constexpr TimeSpan operator-() const { return FromTicks(-m_Ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    // Being defaulted, this also supplies ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr TimeSpan FromUnits(double amount, int64_t ticksPerUnit) {
        constexpr double kLongest = 4e18;  // longer than the calendar, yet safe to add to any date
        // The limit comes before the cast, because converting a double beyond int64_t's range is
        // undefined. The last date is about 3.2e18 ticks, so adding 4e18 stays below int64_t's
        // 9.2e18.
        const double ticks = std::clamp(amount * static_cast<double>(ticksPerUnit), -kLongest, kLongest);
        // The cast cuts toward zero, so half a tick is added away from zero to round: -2.7 becomes
        // -3.2 and then -3.
        return FromTicks(static_cast<int64_t>(ticks + (ticks < 0 ? -0.5 : 0.5)));
    }

    int64_t m_Ticks = 0;
};

}  // namespace fluffin
