/*
 * Puts values on the walk's item codes and draws its prizes. The numbers come from the walk's
 * table, the item tables and the player's coins and care steps, and are looked up anew at each
 * call. A catch brings two small indexes together: CoinBandOf sorts the player's coins, PriceBands
 * the item's price, and the pair selects how readily the catch is kept.
 */
#include "walk/rules/WalkItems.h"

#include "frame/Global.h"
#include "frame/consts/Items.h"
#include "frame/consts/Maze.h"
#include "frame/consts/Pets.h"
#include "frame/consts/ToInt.h"
#include "frame/data/CommonPetData.h"
#include "walk/rules/Chips.h"

namespace fluffin {
namespace {

using enum Consts::eItemCode;

constexpr int kCareStepsPerColour = 4;
constexpr int kFootprintColours = 11;
constexpr int kTutorialGiftRow = 3;

/// The highest prices of the cheap and of the middle band.
struct PriceBands {
    int cheap, middle;

    // A limit belongs to the band below it: with 30 and 60, 30 gives 0, 31 to 60 give 1, and 61
    // gives 2.
    int Of(int price) const { return price <= cheap ? 0 : price <= middle ? 1 : 2; }
};
constexpr PriceBands kGiftBoxBands{30, 60};
constexpr PriceBands kFishingBands{30, 100};

/// By coin band and price band: the highest roll of 0 to 99 with which a catch is kept.
constexpr std::array<std::array<int, 3>, 3> kKeepRolls = {{{20, 30, 40}, {37, 30, 25}, {49, 30, 15}}};
constexpr int kMostCasts = 150;

Consts::eItemTypes AnyItemType() {
    return static_cast<Consts::eItemTypes>(Random::Range(0, ToInt(Consts::eItemTypes::eMax)));
}

ItemTable::List OnSale(Consts::eItemTypes type, bool isCat, bool isGoldBuyOnly) {
    return CommonPetData::getInstance().Items(type).GetList(isCat, false, isGoldBuyOnly);
}

}  // namespace

const MazeDetailInfo& WalkTable() {
    return CommonPetData::getInstance().m_MazeData.m_DetailData;
}

float VirusDamage() {
    return CommonPetData::getInstance().m_PetGlowData.m_VirusInfo.VirusGetDamage;
}

int CoinValueOf(eItemCode code) {
    switch (code) {
    case eITEM_COIN:
        return WalkTable().m_MiniGoldNum;
    case eITEM_BIGCOIN:
        return WalkTable().m_MiddleGoldNum;
    case eITEM_MEGACOIN:
        return WalkTable().m_BigGoldNum;
    case eITEM_DIAMOND:
        return WalkTable().m_DiamondGoldNum;
    default:
        return 0;
    }
}

eItemCode NowStepItemCode() {
    return Global::GetInstance().m_CarePointList.at(0) == Consts::eCarePresent::eLEAD ? eITEM_STEP : eITEM_STEP2;
}

int ItemFrameOf(eItemCode code) {
    if (code != eITEM_STEP) return ToInt(code);
    // The colour moves on every 4 care steps and starts again after 44: for 50 steps, 50 / 4 is
    // 12, and 12 % 11 is 1, one frame past the first.
    return ToInt(code) + Global::GetInstance().NowCarePointUpCount() / kCareStepsPerColour % kFootprintColours;
}

CoinBand CoinBandOf(int coins) {
    // Both limits are inclusive: exactly the upper one is rich, exactly the lower one poor.
    if (coins >= WalkTable().m_FishingPlanMaxGoldRate) return CoinBand::eRich;
    return coins <= WalkTable().m_FishingPlanMinGoldRate ? CoinBand::ePoor : CoinBand::eMiddling;
}

Prize Prize::DrawGift(bool isCat) {
    const Consts::eItemTypes type = AnyItemType();
    ItemTable::List items = OnSale(type, isCat, false);
    // The drop rate only admits an item here and does not weight the draw. If none is left, AnyOf
    // throws.
    std::erase_if(items, [](const ItemInfo* item) { return item->m_DropRate <= 0; });
    return {type, AnyOf(items)->m_ItemCode};
}

Prize Prize::TutorialGift(bool isCat) {
    constexpr Consts::eItemTypes type = Consts::eItemTypes::eBATH;
    return {type, OnSale(type, isCat, false).at(kTutorialGiftRow)->m_ItemCode};
}

// Draws again until a catch is kept. For a poor player a price of 120 falls in the dear band,
// whose 40 keeps it on rolls 0 to 40, or 41 times in 100; for a rich one the 15 keeps it 16 times.
Prize Prize::i_FishingGameLottery(bool isCat, int coins) {
    const auto& keepRolls = kKeepRolls.at(ToInt(CoinBandOf(coins)));
    for (int cast = 1;; ++cast) {
        const Consts::eItemTypes type = AnyItemType();
        const ItemInfo* item = AnyOf(OnSale(type, isCat, true));
        const bool isKept = Random::Range(0, 100) <= keepRolls.at(kFishingBands.Of(item->m_ValuePrice));
        // The last cast is kept whatever it is, which bounds the loop.
        if (isKept || cast == kMostCasts) return {type, item->m_ItemCode};
    }
}

const ItemInfo& Prize::Info() const {
    return CommonPetData::getInstance().Item(type, code);
}

int Prize::GiftFrame() const {
    return kGiftBoxBands.Of(Info().m_ValuePrice);
}

}  // namespace fluffin
