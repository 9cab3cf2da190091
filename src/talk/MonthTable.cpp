/*
 * Picks the lines for today's date and lets a single built-in entry be replaced.
 */
#include "talk/MonthTable.h"

#include "frame/ConvenienceVliable.h"
#include "frame/TimeManager.h"

namespace fluffin {

const std::string& MonthTable::GetText(int index) const {
    // Days count from 1 and rows from 0, so the 15th reads row 14.
    return GetLine(TimeManager::GetInstance().m_Time.Day() - 1, index);
}

void MonthTable::TextChanger(int index, std::string changetext) {
    // Only the built-in lists change; while a downloaded table is set, reads do not come from
    // them.
    Lines& entries = isLanguageJP() ? m_JPText : m_ENText;
    if (index >= 0 && index < std::ssize(entries)) entries[index] = std::move(changetext);
}

}  // namespace fluffin
