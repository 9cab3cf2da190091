#pragma once

#include <vector>

#include "frame/consts/Items.h"
#include "platform/core/Math.h"

namespace fluffin {

/// The items of one type that the player has for this pet, in the order in which the tray browses them.
class OwnedItems {
public:
    static constexpr int kNone = -1;

    void ItemHaveUpdate(Consts::eItemTypes type, bool isCat);

    int First() const { return m_Codes.empty() ? kNone : m_Codes.front(); }
    /// Browsing goes round only with three items or more; otherwise it ends in `kNone`.
    int NextItemCode(int code) const { return Neighbour(code, 1); }
    int PrevItemCode(int code) const { return Neighbour(code, -1); }

private:
    int Neighbour(int code, int offset) const;

    std::vector<int> m_Codes;
};

}  // namespace fluffin
