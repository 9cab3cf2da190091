#pragma once

#include <array>
#include <string>

#include "frame/Singleton.h"
#include "talk/DailyText.h"
#include "talk/MonthTable.h"
#include "talk/PairTable.h"

namespace fluffin {

/// Holds the tables of resources/Talk/ and picks the pet's lines from them by the device's date.
class PetTalkLiblary : public Singleton<PetTalkLiblary> {
public:
    PetTalkLiblary();

    // The tables, for downloads to replace. Months count from 1.
    PairTable& Normal() { return m_Normal; }
    PairTable& Soliloquy() { return m_Soliloquy; }
    PairTable& Season(int month) { return m_Seasons.at(month - 1); }
    MonthTable& Month(int month) { return m_Months.at(month - 1); }
    DailyText& Daily() { return m_Daily; }

    /// Line `index` of the remark about today's date.
    const std::string& GetMonthryText(int index);
    const std::string& GetDailyMonthryText(int rowindex, int index) const { return m_Daily.GetText(rowindex, index); }
    /// Every line of the trivia, for proofreading.
    TalkTable::Lines GetCheatDailyMonthTexts() const;

    // In each group the first operation draws a pair, and the other two refer to that draw.
    const std::string& GetSeasonText() { return CurrentSeason().GetText(); }
    bool isSecondSeasonText() { return CurrentSeason().isSecondText(); }
    const std::string& GetSeasonSecondText() { return CurrentSeason().GetSecondText(); }

    /// Never asks a Japanese player who has written a review for another.
    const std::string& GetNormalText();
    bool isSecondNormalText() const { return !isEveryNormalTextBarred() && m_Normal.isSecondText(); }
    const std::string& GetNormalSecondText() const { return m_Normal.GetSecondText(); }

    const std::string& GetSoliloquyText() { return m_Soliloquy.GetText(); }
    bool isSecondSoliloquyText() const { return m_Soliloquy.isSecondText(); }
    const std::string& GetSoliloquylSecondText() const { return m_Soliloquy.GetSecondText(); }

private:
    static constexpr int kMonths = 12;

    PairTable& CurrentSeason();
    bool isEveryNormalTextBarred() const;

    PairTable m_Normal;
    PairTable m_Soliloquy;
    std::array<PairTable, kMonths> m_Seasons;
    std::array<MonthTable, kMonths> m_Months;
    DailyText m_Daily;
};

}  // namespace fluffin
