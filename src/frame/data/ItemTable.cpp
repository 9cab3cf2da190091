/*
 * Selects items from any item table through Count and At, whatever the row type. The lists hold
 * pointers into the table, so they are valid only while its rows stay in place.
 */
#include "frame/data/ItemTable.h"

#include "platform/core/Random.h"

namespace fluffin {

ItemTable::List ItemTable::GetList(bool isCat, bool isNotforSaleAdd, bool isGoldBuyOnly) const {
    List list;
    for (int code = 0; code < Count(); ++code) {
        const ItemInfo& item = At(code);
        const bool isOffered = isGoldBuyOnly ? item.isSoldForCoins() : !item.m_isNotforSale;
        if (item.isFor(isCat) && (isNotforSaleAdd || isOffered)) list.push_back(&item);
    }
    return list;
}

int ItemTable::GetTargetRangeItemIndex(bool isCat, int minPrice, int maxPrice) const {
    if (Count() == 0) return -1;
    // The search starts at a random row and wraps round, so each row is tried once: with 5 rows
    // and a start of 3, it tries 3, 4, 0, 1, 2.
    const int start = Random::Range(0, Count());
    for (int i = 0; i < Count(); ++i) {
        const ItemInfo& item = At((start + i) % Count());
        const bool isInRange = minPrice <= item.m_ValuePrice && item.m_ValuePrice <= maxPrice;
        if (isInRange && item.isSoldForCoins() && item.isFor(isCat)) return item.m_ItemCode;
    }
    return -1;
}

}  // namespace fluffin
