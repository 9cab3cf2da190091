/*
 * Settles a turn of the roulette before the wheel moves. FillChips makes a concrete prize of each
 * entry in a fixed layout, and DrawChip picks a price band by the player's coins and then a chip
 * within it. The WheelSpin carries the chips and the target together, so the payment and the
 * wheel's display read the same prize.
 */
#include "shops/prizes/WheelLottery.h"

#include <vector>

#include "frame/Global.h"
#include "frame/consts/Items.h"
#include "frame/consts/ToInt.h"
#include "frame/data/CommonPetData.h"
#include "platform/Host.h"

namespace fluffin {
namespace {

using Kind = WheelPrize::eLOTTEY_ITEMINFO;

// The order is shared by kBandPrices and the rows of OddsFor, which are indexed by band.
enum Band { kLeads, kTop, kMiddle, kLow, kBandCount };

struct Chip {
    Kind kind;
    Band band;
};

// The index is also the chip's place on the wheel. Each band needs at least one chip, or DrawChip
// would have nothing to choose from.
constexpr std::array<Chip, WheelLottery::kChipCount> kChips = {{
    {Kind::eLEAD, kLeads},
    {Kind::eFOOD, kTop},
    {Kind::eTOY, kTop},
    {Kind::eBATH, kTop},
    {Kind::eDRUG, kTop},
    {Kind::eFOOD, kMiddle},
    {Kind::eTOY, kMiddle},
    {Kind::eLEAD, kLeads},
    {Kind::eBATH, kMiddle},
    {Kind::eDRUG, kMiddle},
    {Kind::eFOOD, kLow},
    {Kind::eTOY, kLow},
    {Kind::eBATH, kLow},
    {Kind::eDRUG, kLow},
}};

struct Prices {
    int lowest;
    int highest;
};

// The pair for leads is a filler, since PrizeFor returns before looking it up.
constexpr std::array<Prices, kBandCount> kBandPrices = {{{0, 0}, {90, 100}, {60, 80}, {15, 50}}};
constexpr std::array kKindNames = {"eLEAD", "eFOOD", "eTOY", "eBATH", "eDRUG"};

/// In percent, by band.
std::array<int, kBandCount> OddsFor(int coins) {
    // Each row must add up to kRollCount, or a high roll would run past the last band in DrawChip.
    if (coins <= 300) return {30, 40, 20, 10};
    if (coins <= 1000) return {20, 20, 30, 30};
    return {10, 20, 30, 40};
}

WheelPrize PrizeFor(Chip chip, bool isCat) {
    WheelPrize prize{chip.kind};
    if (prize.isLead()) return prize;
    const auto [lowest, highest] = kBandPrices.at(chip.band);
    const int code =
        CommonPetData::getInstance().Items(prize.ItemType()).GetTargetRangeItemIndex(isCat, lowest, highest);
    if (code < 0) Log::Line("あるんだなこれが{}", kKindNames.at(ToInt(chip.kind)));
    // A negative code means that no item was found, and row 0 then stands in so that the chip
    // still has a prize.
    prize.m_ItemIndex = std::max(code, 0);
    return prize;
}

}  // namespace

Consts::eItemTypes WheelPrize::ItemType() const {
    using enum Consts::eItemTypes;
    // Listed in the order of eLOTTEY_ITEMINFO, with eMax in the place of the lead.
    return std::array{eMax, eFOOD, eTOYS, eBATH, eDRUG}.at(ToInt(m_itemCode));
}

std::array<WheelPrize, WheelLottery::kChipCount> WheelLottery::FillChips(bool isCat) {
    std::array<WheelPrize, kChipCount> prizes;
    for (int chip = 0; chip < kChipCount; ++chip) prizes.at(chip) = PrizeFor(kChips.at(chip), isCat);
    return prizes;
}

WheelSpin WheelSpin::Draw(bool isCat, int coins) {
    WheelSpin spin{.chips = WheelLottery::FillChips(isCat)};
    spin.target = WheelLottery::DrawChip(coins, Random::Range(0, WheelLottery::kRollCount));
    return spin;
}

void WheelSpin::Pay(Global& player, std::function<void(Global&)> record) const {
    const WheelPrize& won = Prize();
    if (won.isLead()) {
        player.Pay({.leads = 1, .record = std::move(record)});
    } else {
        player.Pay({.items = {{won.ItemType(), won.m_ItemIndex}}, .record = std::move(record)});
    }
}

int WheelLottery::DrawChip(int coins, int roll) {
    const auto odds = OddsFor(coins);
    // Takes each band's share off the roll until the rest fits. With 800 coins the odds are 20,
    // 20, 30, 30, so a roll of 55 becomes 35, then 15, and lands in kMiddle.
    int band = kLeads;
    while (roll >= odds.at(band)) roll -= odds.at(band++);

    std::vector<int> members;
    for (int chip = 0; chip < kChipCount; ++chip) {
        if (kChips.at(chip).band == band) members.push_back(chip);
    }
    // Chips in a band are equally likely: at 300 coins each of the two leads has 15 percent, and
    // each of the four top items 10.
    return members.at(Random::Range(0, static_cast<int>(members.size())));
}

}  // namespace fluffin
