/*
 * Reads the calendar's presents from the table and finds the one for a given day. Read takes a
 * count from ReadCount and then one long line holding that many events, ten columns each, with the
 * item lists packed into single columns that ReadItemCodes unpacks. GetTodayEvent walks the
 * finished list in file order, so it finds nothing until the table is loaded.
 */
#include "frame/data/rewards/CalenderEventDate.h"

#include <ranges>

#include "frame/ConvenienceVliable.h"

namespace fluffin {
namespace {

/// A column such as "3.12.40", or "0" for no items.
std::vector<int> ReadItemCodes(TextParser::LineAccesser& line) {
    const std::string text = line.ReadColumnString();
    std::vector<int> codes;
    if (text == "0") return codes;
    for (const auto code : std::views::split(text, '.')) {
        // Each piece is parsed as a one-column line of its own, so "3.12.40" gives 3, 12 and 40.
        codes.push_back(TextParser::LineAccesser({std::string(code.begin(), code.end())}).ReadColumnInt32());
    }
    return codes;
}

}  // namespace

const std::string& CalenderEventObj::Sentence() const {
    return isLanguageJP() ? m_JapaneseSentence : m_EnglishSentence;
}

const CalenderEventObj* CalenderEventDate::GetTodayEvent(int month, int day) const {
    for (const CalenderEventObj& event : m_CalenderEventList) {
        // The pointer leads into m_CalenderEventList and holds only as long as that list is not
        // changed.
        if (event.m_Month == month && event.m_Day == day) return &event;
    }
    return nullptr;
}

void CalenderEventDate::Read(Lines& lines) {
    const int count = ReadCount(lines);
    // Leaves before NextLine, so an empty table needs no event line.
    if (count <= 0) return;
    // All events share one line.
    Line line = NextLine(lines);
    for (int i = 0; i < count; ++i) {
        // Braced initialisers are evaluated from left to right, so the order of the fields is the
        // order of the columns.
        m_CalenderEventList.push_back({.m_Month = line.ReadColumnInt32(),
                                       .m_Day = line.ReadColumnInt32(),
                                       .m_JapaneseSentence = line.ReadColumnString(),
                                       .m_EnglishSentence = line.ReadColumnString(),
                                       .m_GetCoin = line.ReadColumnInt32(),
                                       .m_GetLead = line.ReadColumnInt32(),
                                       .m_GetFoodItemList = ReadItemCodes(line),
                                       .m_GetDrugItemList = ReadItemCodes(line),
                                       .m_GetToysItemList = ReadItemCodes(line),
                                       .m_GetBathItemList = ReadItemCodes(line)});
    }
    line.ExpectCountedEnd(count);
}

}  // namespace fluffin
