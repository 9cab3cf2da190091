#pragma once

#include <vector>

#include "frame/data/DataTable.h"
#include "frame/data/ItemInfo.h"

namespace fluffin {

/// The items of one type, whichever it is.
class ItemTable : public DataTable {
public:
    using List = std::vector<const ItemInfo*>;

    virtual int Count() const = 0;
    /// Throws for a code outside the table.
    virtual const ItemInfo& At(int code) const = 0;

    /// A species' items in table order: all of them if `isNotforSaleAdd`, else those on sale, or on sale for coins.
    List GetList(bool isCat, bool isNotforSaleAdd, bool isGoldBuyOnly) const;
    List GetDogToyList(bool isNotforSaleAdd, bool isGoldBuyOnly) const {
        return GetList(false, isNotforSaleAdd, isGoldBuyOnly);
    }
    List GetCatToyList(bool isNotforSaleAdd, bool isGoldBuyOnly) const {
        return GetList(true, isNotforSaleAdd, isGoldBuyOnly);
    }
    /// The code of a random item sold for `minPrice` to `maxPrice` coins, or -1.
    int GetTargetRangeItemIndex(bool isCat, int minPrice, int maxPrice) const;
};

template <class Row>
class ItemTableOf : public ItemTable {
public:
    int Count() const override { return static_cast<int>(ItemList.size()); }
    const Row& At(int code) const override { return ItemList.at(code); }

    std::vector<Row> ItemList;

private:
    void Read(Lines& lines) override {
        const int count = ReadCount(lines);
        for (int code = 0; code < count; ++code) {
            Line line = NextLine(lines);
            Row& row = ItemList.emplace_back();
            row.m_ItemCode = code;
            row.Read(line);
        }
    }
};

using ItemFood = ItemTableOf<FoodInfo>;
using ItemDrug = ItemTableOf<DrugInfo>;
using ItemToys = ItemTableOf<ToyInfo>;
using ItemBath = ItemTableOf<BathInfo>;

}  // namespace fluffin
