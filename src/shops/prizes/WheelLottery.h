#pragma once

#include <array>
#include <functional>

#include "frame/consts/Items.h"
#include "platform/core/Math.h"

namespace fluffin {

class Global;

/// What lies on one chip of the roulette.
struct WheelPrize {
    enum class eLOTTEY_ITEMINFO { eLEAD, eFOOD, eTOY, eBATH, eDRUG };

    bool isLead() const { return m_itemCode == eLOTTEY_ITEMINFO::eLEAD; }
    /// `eMax` for a lead.
    Consts::eItemTypes ItemType() const;

    eLOTTEY_ITEMINFO m_itemCode = eLOTTEY_ITEMINFO::eLEAD;
    /// The item's row in the table of its type.
    int m_ItemIndex = 0;
};

/// The roulette's rules: two leads, and each type of item in three price bands.
struct WheelLottery {
    static constexpr int kChipCount = 14;
    static constexpr int kRollCount = 100;

    static std::array<WheelPrize, kChipCount> FillChips(bool isCat);
    /// The winning chip for a roll below `kRollCount`. The poorer the player, the better the prize.
    static int DrawChip(int coins, int roll);
};

/// A turn of the roulette, decided before the wheel moves, so that its prize is paid with the mark that the turn was
/// had. The wheel only shows it.
struct WheelSpin {
    std::array<WheelPrize, WheelLottery::kChipCount> chips;
    int target = 0;

    static WheelSpin Draw(bool isCat, int coins);
    const WheelPrize& Prize() const { return chips.at(target); }
    /// Pays the prize to `player`, together with `record`.
    void Pay(Global& player, std::function<void(Global&)> record) const;
};

}  // namespace fluffin
