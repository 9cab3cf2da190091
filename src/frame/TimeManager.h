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

    /// Whether the server's time is known now; it is not during a new measurement.
    static bool isServerTimeGet() { return m_isServerTimeGet; }

    DateTime m_Time = Clock::Now();

    /// What the backend last measured of the server's clock: how far the device's runs ahead of it, and whether that
    /// is known now. The backend writes them; the rest of the game reads them through the calls above.
    static inline TimeSpan m_ServerTimeLag;
    static inline bool m_isServerTimeGet = false;
};

}  // namespace fluffin
