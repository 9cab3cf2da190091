/*
 * Loads the master tables into one shared object and gives access to them. A registered start step
 * makes the first getInstance call, whose constructor reads the tables one after another. An
 * exception from any of them leaves the object unbuilt, so no caller sees a half-filled set.
 */
#include "frame/data/CommonPetData.h"
#include "frame/consts/Items.h"
#include "frame/consts/ToInt.h"
#include "platform/core/Application.h"

namespace fluffin {

namespace {

// The tables are small. A faulty one stops the start, before any screen plays on wrong numbers.
[[maybe_unused]] const bool isReadAtStart = Application::AddStartStep([] {
    CommonPetData::getInstance();
    PlayerBeginDate::Load();
});

}  // namespace

CommonPetData& CommonPetData::getInstance() {
    static CommonPetData uniqueInstance;
    return uniqueInstance;
}

const ItemTable& CommonPetData::Items(Consts::eItemTypes type) const {
    // The order must match eItemTypes, whose value is the index: eTOYS is 2 and picks
    // m_ItemToysData. Passing eMax, which is 4, makes at throw.
    const std::array<const ItemTable*, ToInt(Consts::eItemTypes::eMax)> tables = {&m_ItemFoodData, &m_ItemDrugData,
                                                                                  &m_ItemToysData, &m_ItemBathData};
    return *tables.at(ToInt(type));
}

void CommonPetData::InitializeData() {
    m_PetGlowData.LoadFrom("Common/Data/PetGlow");
    m_ItemFoodData.LoadFrom("Main/Data/ItemFood");
    m_ItemDrugData.LoadFrom("Main/Data/ItemDrug");
    m_ItemToysData.LoadFrom("Main/Data/ItemToys");
    m_ItemBathData.LoadFrom("Main/Data/ItemBath");
    m_ItemBedData.LoadFrom("Main/Data/ItemBed");
    m_ItemMiniGameData.LoadFrom("Main/Data/MiniGame");
    m_MiniGameDetailDate.LoadFrom("Main/Data/MiniGameDetail");
    m_PetPersonaDate.LoadFrom("Common/Data/PetPersonal");
    m_MazeData.LoadFrom("Main/Data/MazeDetail");
    m_GachaData.LoadFrom("Common/Data/Gacha");
    m_CalenderEventData.LoadFrom("Common/Data/CalenderEvent");
    // These two come from their own Load functions as new objects that replace the empty members.
    m_AdsDateChunk = VideoAdsDataChunk::Load();
    m_FurnitureData = FurnitureDate::Load();
}

}  // namespace fluffin
