#pragma once

#include "frame/Singleton.h"

namespace fluffin {

/// The device's language, and the seasons that change the title and the music.
class ConvenienceVliable : public Singleton<ConvenienceVliable> {
public:
    ConvenienceVliable() { LanguageCheck(); }

    void LanguageCheck();

    /// By the device's own clock. Both hold on Christmas Day, so ask for Christmas first.
    bool isNowChristmas() const;
    bool isNowNewYear() const;

    const char* GetTitleBgmName() const { return isNowChristmas() ? "Christmas_Jingle" : "TitleBGM"; }
    const char* GetHomeBGM() const { return isNowChristmas() ? "HomeBGM_Christmas" : "HomeBGM"; }
    const char* GetOsampoBgmName() const { return isNowChristmas() ? "Christmas_Jingle" : "OsampoBGM"; }

    bool m_isLanguageJP = false;
};

/// Whether this run is in Japanese; every other language gets English.
inline bool isLanguageJP() {
    return ConvenienceVliable::GetInstance().m_isLanguageJP;
}

}  // namespace fluffin
