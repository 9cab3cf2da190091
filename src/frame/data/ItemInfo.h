#pragma once

#include <string>

#include "frame/data/GaugeEffect.h"

namespace fluffin {

/// Whether a table's pet type ("犬用" dogs, "猫用" cats, "未使用" nobody, anything else both) includes a species.
bool isPetTypeFor(std::string_view petType, bool isCat);

/// What every care item has.
struct ItemInfo : GaugeEffect {
    /// In the player's language.
    const std::string& Name() const;
    bool isFor(bool isCat) const { return isPetTypeFor(m_PetType, isCat); }
    bool isSoldForCoins() const { return !m_isNotforSale && m_ValueLeadPrice <= 0; }

    /// The item's row in its table, and its frame in the sheets.
    int m_ItemCode = 0;
    std::string m_JPName;
    std::string m_ENName;
    std::string m_PetType;
    /// From 0 to 2: the lower, the sooner the pet wishes for it.
    int m_RequestLevel = 0;
    /// A special item fulfils any wish of its type.
    bool m_isSpecialItem = false;
    bool m_isNotforSale = false;
    /// Above 0, it can be found on a walk.
    int m_DropRate = 0;
    int m_ValuePrice = 0;
    int m_ValueLeadPrice = 0;
    /// How many a new player has.
    int m_BeginnigItem = 0;

protected:
    void ReadNames(TextParser::LineAccesser& line);
    /// The columns from the pet type to the starting stock.
    void ReadTerms(TextParser::LineAccesser& line);
};

struct FoodInfo : ItemInfo {
    void Read(TextParser::LineAccesser& line);

    std::string m_Category;
};

struct DrugInfo : ItemInfo {
    void Read(TextParser::LineAccesser& line);

    std::string m_Category;
    /// Using it opens all mini games for a while.
    bool m_isGameFreeTime = false;
};

struct ToyInfo : ItemInfo {
    void Read(TextParser::LineAccesser& line);

    /// From 0 to 5: how the pet plays with it.
    int m_Category = 0;
    /// Below "3DModel/Toy/".
    std::string m_ModelPath;
    bool m_isAnim = false;
    std::string m_MeshObjectName;
};

struct BathInfo : ItemInfo {
    void Read(TextParser::LineAccesser& line);

    /// From "0" to "5": the treatment and its effect.
    std::string m_Category;
    /// Washing progress per unit rubbed.
    float m_WashRate = 0;
};

}  // namespace fluffin
