#pragma once

#include "frame/Singleton.h"
#include "platform/time/DateTime.h"

namespace fluffin {

/// The device's language, and the seasons that change the title and the music.
class ConvenienceVliable : public Singleton<ConvenienceVliable> {
public:
    ConvenienceVliable() { LanguageCheck(); }

    void LanguageCheck();

    /// By the device's own clock, both ends included. Both hold on Christmas Day, so ask for Christmas first.
    bool isNowChristmas() const;
    bool isNowNewYear() const;

    const char* GetTitleBgmName() const { return isNowChristmas() ? "Christmas_Jingle" : "TitleBGM"; }
    const char* GetHomeBGM() const { return isNowChristmas() ? "HomeBGM_Christmas" : "HomeBGM"; }
    const char* GetOsampoBgmName() const { return isNowChristmas() ? "Christmas_Jingle" : "OsampoBGM"; }

    bool m_isLanguageJP = false;

    const DateTime m_ChristmasStart{2016, 12, 1};
    const DateTime m_ChristmasEndDay{2016, 12, 25, 23, 59, 59};
    const DateTime m_NewYearStart{2016, 12, 25};
    const DateTime m_NewYearEndDay{2017, 1, 9, 23, 59, 59};
};

/// Whether this run is in Japanese; every other language gets English.
inline bool isLanguageJP() {
    return ConvenienceVliable::GetInstance().m_isLanguageJP;
}

}  // namespace fluffin
