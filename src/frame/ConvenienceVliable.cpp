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
    return isNowWithin({2016, 12, 1}, {2016, 12, 25, 23, 59, 59});
}

bool ConvenienceVliable::isNowNewYear() const {
    return isNowWithin({2016, 12, 25}, {2017, 1, 9, 23, 59, 59});
}

}  // namespace fluffin
