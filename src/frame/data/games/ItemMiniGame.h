#pragma once

#include <string>
#include <vector>

#include "frame/data/DataTable.h"
#include "frame/data/GaugeEffect.h"

namespace fluffin {

struct MiniGameInfo : GaugeEffect {
    /// For analytics; the player sees the title from the texts.
    std::string m_Name;
    int m_ValuePrice = 0;
    /// From 0 to 3. The day's line-up holds two games of each type.
    int m_GameType = 0;
};

/// One row for each `eMiniGameIDs`.
class ItemMiniGame : public DataTable {
public:
    std::vector<MiniGameInfo> ItemList;

private:
    void Read(Lines& lines) override;
};

}  // namespace fluffin
