/*
 * Turns the columns of an item row into fields for food, drugs, toys and bath goods. Each kind's
 * Read takes the names first, then its own columns around the shared block of ReadTerms. Every
 * read moves on to the next column, so the order of the calls is the table's layout.
 */
#include "frame/data/ItemInfo.h"

#include "frame/ConvenienceVliable.h"

namespace fluffin {

bool isPetTypeFor(std::string_view petType, bool isCat) {
    // Only the other species' label is refused: "犬用" fails for a cat and passes for a dog, while
    // an unknown label passes for both.
    return petType != "未使用" && petType != (isCat ? "犬用" : "猫用");
}

const std::string& ItemInfo::Name() const {
    return isLanguageJP() ? m_JPName : m_ENName;
}

void ItemInfo::ReadNames(TextParser::LineAccesser& line) {
    m_JPName = line.ReadColumnString();
    m_ENName = line.ReadColumnString();
}

void ItemInfo::ReadTerms(TextParser::LineAccesser& line) {
    m_PetType = line.ReadColumnString();
    const std::string level = line.ReadColumnString();
    // Anything but an exact "A" or "B" gives 2.
    m_RequestLevel = level == "A" ? 0 : level == "B" ? 1 : 2;
    m_isSpecialItem = line.ReadColumnInt32() != 0;
    // The column says 1 for an item on sale, so the flag is its inverse, and any other number
    // withholds the item.
    m_isNotforSale = line.ReadColumnInt32() != 1;
    m_DropRate = line.ReadColumnInt32();
    m_ValuePrice = line.ReadColumnInt32();
    m_ValueLeadPrice = line.ReadColumnInt32();
    ReadEffect(line);
    m_BeginnigItem = line.ReadColumnInt32();
}

void FoodInfo::Read(TextParser::LineAccesser& line) {
    ReadNames(line);
    m_Category = line.ReadColumnString();
    ReadTerms(line);
}

void DrugInfo::Read(TextParser::LineAccesser& line) {
    ReadNames(line);
    m_Category = line.ReadColumnString();
    ReadTerms(line);
    m_isGameFreeTime = line.ReadColumnInt32() != 0;
}

void ToyInfo::Read(TextParser::LineAccesser& line) {
    ReadNames(line);
    m_Category = line.ReadColumnInt32();
    ReadTerms(line);
    m_ModelPath = line.ReadColumnString();
    m_isAnim = line.ReadColumnInt16() != 0;
    m_MeshObjectName = line.ReadColumnString();
}

void BathInfo::Read(TextParser::LineAccesser& line) {
    ReadNames(line);
    m_Category = line.ReadColumnString();
    m_WashRate = line.ReadColumnFloat32();
    ReadTerms(line);
}

}  // namespace fluffin
