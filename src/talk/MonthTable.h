#pragma once

#include "talk/TalkTable.h"

namespace fluffin {

/// What the pet adds to its greeting on each day of one month.
class MonthTable : public TalkTable {
public:
    static constexpr int kDays = 31;
    static constexpr int kLinesPerDay = 3;

    MonthTable() : TalkTable(kLinesPerDay) { Reserve(kDays); }

    /// Line `index` for today's day of the month, by the device's clock.
    const std::string& GetText(int index) const;
    /// Overwrites entry (day - 1) * 3 + line of the device's language; any other index is ignored.
    void TextChanger(int index, std::string changetext);
};

}  // namespace fluffin
