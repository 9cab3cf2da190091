#pragma once

#include "frame/consts/Items.h"
#include "frame/consts/Pets.h"
#include "frame/consts/ToInt.h"
#include "frame/data/FurnitureDate.h"
#include "frame/data/ItemBedData.h"
#include "frame/data/ItemTable.h"
#include "frame/data/games/ItemMiniGame.h"
#include "frame/data/games/MazeDetail.h"
#include "frame/data/games/MiniGameDetail.h"
#include "frame/data/pets/HistoryData.h"
#include "frame/data/pets/PetGlowData.h"
#include "frame/data/pets/PetPersonalDate.h"
#include "frame/data/rewards/CalenderEventDate.h"
#include "frame/data/rewards/GachaDate.h"
#include "frame/data/rewards/PlayerBeginDate.h"
#include "frame/data/rewards/VideoAdsDataChunk.h"
#include "platform/core/Math.h"

namespace fluffin {

/// The game's master data. Only the history changes after loading.
class CommonPetData {
public:
    CommonPetData(const CommonPetData&) = delete;
    CommonPetData& operator=(const CommonPetData&) = delete;

    /// Loads all tables at the first call. A table that fails throws with its path, and nothing is kept.
    static CommonPetData& getInstance();

    // These lookups throw for what is outside their table.
    const PetGrows& GetPetsGrows(Consts::eSTATUS gauge) const { return m_PetGlowData.PetGrowSettings.at(ToInt(gauge)); }
    const ItemTable& Items(Consts::eItemTypes type) const;
    const ItemInfo& Item(Consts::eItemTypes type, int code) const { return Items(type).At(code); }
    const PersonalDate& Breed(int petID) const { return m_PetPersonaDate.m_PersonalDates.at(petID); }

    PetGlowData m_PetGlowData;
    ItemFood m_ItemFoodData;
    ItemDrug m_ItemDrugData;
    ItemToys m_ItemToysData;
    ItemBath m_ItemBathData;
    ItemBedData m_ItemBedData;
    ItemMiniGame m_ItemMiniGameData;
    MiniGameDetail m_MiniGameDetailDate;
    PetPersonalDate m_PetPersonaDate;
    VideoAdsDataChunk m_AdsDateChunk;
    HistoryData m_HistoryData;
    FurnitureDate m_FurnitureData;
    MazeDetail m_MazeData;
    GachaDate m_GachaData;
    CalenderEventDate m_CalenderEventData;

private:
    CommonPetData() { InitializeData(); }

    void InitializeData();
};

}  // namespace fluffin
