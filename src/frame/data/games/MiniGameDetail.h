#pragma once

#include <vector>

#include "frame/data/DataTable.h"

namespace fluffin {

struct DetailInfo {
    /// A game's tuning numbers: the time limit in seconds, its own numbers, and last the best score to start with.
    std::vector<int> m_Nums;
};

/// One row for each `eMiniGameIDs`.
class MiniGameDetail : public DataTable {
public:
    std::vector<DetailInfo> m_DetailData;
    /// The coins for a new best score.
    int m_HighScoreGetGoldNum = 0;

private:
    void Read(Lines& lines) override;
};

}  // namespace fluffin
