#pragma once

#include <map>
#include <string>
#include <vector>

#include "walk/rules/WalkItems.h"

namespace fluffin {

/// What has been picked up on a walk. It becomes the player's only at the goal.
class Haul {
public:
    void SetItemResult(eItemCode code) { ++m_GetItemInfoList[code]; }
    void AddGift(Prize gift) { m_Gifts.push_back(gift); }

    int MiniCoinCount() const { return CountOf(eItemCode::eITEM_COIN); }
    int NormalCoinCount() const { return CountOf(eItemCode::eITEM_BIGCOIN); }
    int BigCoinCount() const { return CountOf(eItemCode::eITEM_MEGACOIN); }
    int DiamondCount() const { return CountOf(eItemCode::eITEM_DIAMOND); }
    /// What the coins and diamonds are worth.
    int GetCoinNumNoRemove() const;
    /// The kinds of step item, however many there are of each.
    int SpecialItemCount() const;
    bool hasFish() const { return CountOf(eItemCode::eITEM_FISH) > 0; }
    /// In the order in which they were found.
    const std::vector<Prize>& Gifts() const { return m_Gifts; }
    /// A listing for the log: running number, code and count.
    std::string DEBUG_ITEMLIST_PRINT() const;

private:
    int CountOf(eItemCode code) const;

    std::map<eItemCode, int> m_GetItemInfoList;
    std::vector<Prize> m_Gifts;
};

}  // namespace fluffin
