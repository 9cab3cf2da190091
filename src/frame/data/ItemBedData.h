/*
 * Holds the bed table and hands out, by value, the beds for either species.
 */
#pragma once

#include <string>
#include <vector>

#include "frame/data/DataTable.h"

namespace fluffin {

struct BedInfo {
    int m_ItemCode = 0;
    std::string m_Name;
    std::string m_PetType;
    int m_ValuePrice = 0;
    float m_Param = 0;
};

class ItemBedData : public DataTable {
public:
    std::vector<BedInfo> GetDogToyList() const { return GetList(false); }
    std::vector<BedInfo> GetCatToyList() const { return GetList(true); }

    // Filled by Read, which counts codes from 0, so a bed's code is its index here.
    std::vector<BedInfo> ItemList;

private:
    void Read(Lines& lines) override;
    std::vector<BedInfo> GetList(bool isCat) const;
};

}  // namespace fluffin
