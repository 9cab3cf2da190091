#pragma once

#include <string>
#include <vector>

#include "frame/data/DataTable.h"

namespace fluffin {

struct CalenderEventObj {
    /// In the player's language.
    const std::string& Sentence() const;

    int m_Month = 0;
    int m_Day = 0;
    std::string m_JapaneseSentence;
    std::string m_EnglishSentence;
    int m_GetCoin = 0;
    int m_GetLead = 0;
    std::vector<int> m_GetFoodItemList;
    std::vector<int> m_GetDrugItemList;
    std::vector<int> m_GetToysItemList;
    std::vector<int> m_GetBathItemList;
};

/// Presents on days of the year. The game hands out those of the talk's calendar instead.
class CalenderEventDate : public DataTable {
public:
    /// The first event on that day of any year, or null.
    const CalenderEventObj* GetTodayEvent(int month, int day) const;

    std::vector<CalenderEventObj> m_CalenderEventList;

private:
    void Read(Lines& lines) override;
};

}  // namespace fluffin
