#include "frame/ConvenienceVliable.h"

#include "platform/core/Application.h"
#include "platform/time/Clock.h"
#include "texts/TextLoader.h"

namespace fluffin {
namespace {

bool isNowWithin(DateTime first, DateTime last) {
    const DateTime now = Clock::Now();
    return first <= now && now <= last;
}

// The texts lie below the game and take their language from here.
[[maybe_unused]] const bool kTellsTheTexts = (TextLoader::m_isLanguageJP = isLanguageJP, true);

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
