#include "frame/ConvenienceVliable.h"

#include "platform/core/Application.h"
#include "platform/time/Clock.h"

namespace fluffin {
namespace {

bool isNowWithin(DateTime first, DateTime last) {
    const DateTime now = Clock::Now();
    return first <= now && now <= last;
}

}  // namespace

void ConvenienceVliable::LanguageCheck() {
    m_isLanguageJP = Application::isJapanese();
}

bool ConvenienceVliable::isNowChristmas() const {
    return isNowWithin(m_ChristmasStart, m_ChristmasEndDay);
}

bool ConvenienceVliable::isNowNewYear() const {
    return isNowWithin(m_NewYearStart, m_NewYearEndDay);
}

}  // namespace fluffin
