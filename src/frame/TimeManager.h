#pragma once

#include <string>

#include "platform/time/Clock.h"

namespace fluffin {

/// One reading of the device's clock. Ask `GetInstance` again for a new one.
class TimeManager {
public:
    static TimeManager GetInstance() { return {}; }

    /// The midnight before this reading.
    DateTime GetToday() const { return FlatTime(m_Time); }
    DateTime GetToday(TimeSpan earlierBy) const { return FlatTime(m_Time - earlierBy); }
    /// The midnight before `time`, as a plain calendar date.
    static DateTime FlatTime(DateTime time) { return time.Date(); }
    /// As in "07:05".
    std::string GetNowTimeText() const;

    /// The server's time; until the backend has answered, the device's.
    DateTime GetLagMixTime() const;
    /// The server's time while it is known, which it is not during a new measurement; else the device's.
    DateTime GetBestKnownTime() const;

    /// Whether that day has begun, by the server's time if `isLagAdder`.
    bool CheckOverDate(int year, int month, int day, bool isLagAdder) const;
    /// Whether it is that day, by the server's time if `isLagAdder`.
    bool CheckNowDate(int year, int month, int day, bool isLagAdder) const;

    DateTime m_Time = Clock::Now();
};

}  // namespace fluffin
