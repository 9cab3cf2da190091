/*
 * Answers questions about time and date from one stored clock reading, corrected on request by the
 * lag that all readings share.
 */
#include "frame/TimeManager.h"

#include <fmt/format.h>

namespace fluffin {

std::string TimeManager::GetNowTimeText() const {
    return fmt::format("{:02}:{:02}", m_Time.Hour(), m_Time.Minute());
}

DateTime TimeManager::GetLagMixTime() const {
    // The lag is how far the device runs ahead: 12:05 less 5 minutes gives 12:00.
    return m_Time - m_ServerTimeLag;
}

DateTime TimeManager::GetBestKnownTime() const {
    return isServerTimeGet() ? GetLagMixTime() : m_Time;
}

bool TimeManager::CheckOverDate(int year, int month, int day, bool isLagAdder) const {
    return (isLagAdder ? GetLagMixTime() : m_Time) >= DateTime(year, month, day);
}

bool TimeManager::CheckNowDate(int year, int month, int day, bool isLagAdder) const {
    return FlatTime(isLagAdder ? GetLagMixTime() : m_Time) == DateTime(year, month, day);
}

}  // namespace fluffin
