#pragma once

#include "talk/TalkTable.h"

namespace fluffin {

/// Remarks of one or two balloons, drawn at random. The second line belongs to the latest draw.
class PairTable : public TalkTable {
public:
    PairTable() : TalkTable(2) {}

    /// Draws a pair and returns its first line.
    const std::string& GetText() {
        m_rndNum = DrawRow();
        return GetLine(m_rndNum, 0);
    }
    bool isSecondText() const { return GetSecondText() != kNoText; }
    const std::string& GetSecondText() const { return GetLine(m_rndNum, 1); }

private:
    int m_rndNum = 0;
};

}  // namespace fluffin
