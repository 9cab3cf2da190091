/*
 * Reads the beds from a table and picks those that suit a dog or a cat. Read fills ItemList in row
 * order, and GetList filters a copy through the pet type rule shared with the other items.
 */
#include "frame/data/ItemBedData.h"

#include "frame/data/ItemInfo.h"

namespace fluffin {

void ItemBedData::Read(Lines& lines) {
    const int count = ReadCount(lines);
    for (int code = 0; code < count; ++code) {
        Line line = NextLine(lines);
        // The initialisers run from top to bottom, so their order must stay that of the columns.
        ItemList.push_back({.m_ItemCode = code,
                            .m_Name = line.ReadColumnString(),
                            .m_PetType = line.ReadColumnString(),
                            .m_ValuePrice = line.ReadColumnInt32(),
                            .m_Param = line.ReadColumnFloat32()});
    }
}

std::vector<BedInfo> ItemBedData::GetList(bool isCat) const {
    std::vector<BedInfo> beds = ItemList;
    std::erase_if(beds, [&](const BedInfo& bed) { return !isPetTypeFor(bed.m_PetType, isCat); });
    return beds;
}

}  // namespace fluffin
