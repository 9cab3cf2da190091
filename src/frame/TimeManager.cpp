#include "frame/TimeManager.h"

#include <fmt/format.h>

#include "online/backend/MyMobileBackEnd.h"

namespace fluffin {

std::string TimeManager::GetNowTimeText() const {
    return fmt::format("{:02}:{:02}", m_Time.Hour(), m_Time.Minute());
}

DateTime TimeManager::GetLagMixTime() const {
    return m_Time - MyMobileBackEnd::GetServerTimelag();
}

DateTime TimeManager::GetBestKnownTime() const {
    return MyMobileBackEnd::isServerTimeGet() ? GetLagMixTime() : m_Time;
}

bool TimeManager::CheckOverDate(int year, int month, int day, bool isLagAdder) const {
    return (isLagAdder ? GetLagMixTime() : m_Time) >= DateTime(year, month, day);
}

bool TimeManager::CheckNowDate(int year, int month, int day, bool isLagAdder) const {
    return FlatTime(isLagAdder ? GetLagMixTime() : m_Time) == DateTime(year, month, day);
}

}  // namespace fluffin
