#pragma once

#include "talk/TalkTable.h"

namespace fluffin {

/// Trivia of up to three balloons each, which the pet tells row after row.
class DailyText : public TalkTable {
public:
    static constexpr int kLinesPerRow = 3;

    DailyText() : TalkTable(kLinesPerRow) {}

    const std::string& GetText(int rowindex, int index) const { return GetLine(rowindex, index); }
    const std::string& GetRandomText(int index) const { return GetLine(DrawRow(), index); }
};

}  // namespace fluffin
