#pragma once

#include <string>
#include <vector>

#include "frame/consts/Items.h"
#include "frame/consts/Pets.h"
#include "frame/data/CommonPetData.h"
#include "frame/save/IBinarySaveAble.h"
#include "pet/record/PutInPetInfo.h"
#include "platform/core/Math.h"

namespace fluffin {

class Global;

/// What the growth check has for the home screen to show.
struct GrowthResult {
    enum : int {
        eNothing = -1,
        eWaitsForStepItem = 0,     ///< The gauges are high enough, but no step item is at hand.
        eStepItemArrived = 1,      ///< No growth, but a step item is new.
        eGrew = 2,                 ///< The gauges have just become high enough.
        eGrewAfterWaiting = 3,     ///< They had been high enough at an earlier check.
        eGrewWithNewStepItem = 4,  ///< As `eGrew`, and the step item is new.
    };
};

/// The pet as numbers: gauges, growth, wishes and the pets at the hotel, saved as "PetModel.bin". Needs no scene.
class PetRecord : public PetProfile, public IBinarySaveAble {
public:
    using eBadStatus = Consts::eBadStatus;
    using eItemTypes = Consts::eItemTypes;
    using eSTATUS = Consts::eSTATUS;
    using eVOICE_TIMING = Consts::eVOICE_TIMING;

    static constexpr float kFullGauge = 100;
    /// The growth points of one stage.
    static constexpr float kPointsPerStage = 100;
    static constexpr float kIllBelow = 40;
    static constexpr int kNoWish = -1;

    // Identity and a new pet (PetRecord.cpp)

    void FirstGameInit() override;
    /// Keeps the breed that a damaged file still gives, and the name, which a new game keeps anyway.
    void ResetAfterDamage() override;
    /// Gives a newly adopted pet its first gauges, timers and wishes.
    void SetFirstContactNum();
    int GetID() const { return PetID; }
    const PersonalDate& Breed() const;
    bool isCat() const { return Breed().isCat; }
    /// "-" while no pet is at home, unless `isStaticGetName` asks for the name regardless.
    std::string GetPetName(bool isStaticGetName = false) const;
    void SetPetName(std::string petName) { m_PetName = std::move(petName); }
    /// Calendar days together, the day of adoption being day 1.
    int GetBreedingDates() const;
    void SetLightUpFlag(bool isOn) { fLightUp = isOn; }
    bool GetLightUpFlag() const { return fLightUp; }
    /// Running away is switched off.
    bool HomeRunAwayCheck() const { return false; }
    DateTime GetRunAwayTime() const;
    void WriteHisotoryPage() const;
    /// Seconds played since the last count, which it restarts.
    int i_GetActiveTimeSeconds();
    /// All time played, as "hh:mm:ss".
    std::string GetTotalPlayTime();

    // The hotel (PetRecord.cpp)

    /// Stores the current pet at the given place in the list, or at its end for -1.
    void PetPutIn(int insertIndex);
    void SetTapPutSubPet(int index) { m_PutinPetInfo.at(index).m_isSubPop = true; }
    int GetPetReloadNumber() const;
    bool isPetPutinOK() const { return !m_isPetLost; }
    bool isPetPutinSubOK() const { return false; }
    /// How many second pets the room has places for.
    int NowSubPetEntryNum() const { return 2; }
    bool isPetTapOutOK() const { return m_isPetLost && isPetViewOK(); }
    bool isPetViewOK() const { return !m_PutinPetInfo.empty(); }

    // The save file and the take-over text (PetRecordFile.cpp)

    void WriteBinary(BinaryWriter& writer) override;
    /// Ends by catching up with the time away.
    void ReadBinary(BinaryReader& reader, const FileHeader& header) override;
    void i_LoadPetData();
    void i_SavePetData();
    std::string GetTakeOverString() const;

    // Gauges, decay and illness (PetRecordGauges.cpp)

    float GetNowHangryPoint() const { return fHangryPoint; }
    float GetNowHappyPoint() const { return fHappyPoint; }
    float GetNowPurityPoint() const { return fPurityPoint; }
    float GetNowHealthPoint() const { return fHealthPoint; }
    float GetNowLovePoint() const { return fLovePower; }
    float GetNowPhysicalPoint() const { return fPhysicalPoint; }
    float GetNowGrowPoint() const { return fGrowPoint; }
    void AddHangryPoint(float num) { AddPoints(kFullness, num); }
    void AddHappyPoint(float num) { AddPoints(kHappiness, num); }
    void AddPurityPoint(float num) { AddPoints(kCleanliness, num); }
    void AddHealthPoint(float num) { AddPoints(kHealth, num); }
    void AddGrowPoint(float num);
    void SetFoodItemEffect(const ItemInfo& item) { AddEffects(item); }
    void SetBathItemEffect(const ItemInfo& item) { AddEffects(item); }
    void SetToysItemEffect(const ItemInfo& item) { AddEffects(item); }
    void SetMiniGameEffect(const MiniGameInfo& game) { AddEffects(game); }
    /// Takes what the `playsToday`-th mini game of a day costs off the gauges.
    void PayForMiniGame(int playsToday);
    /// One frame of decay and timed growth.
    void i_TimeCount();
    /// Catches up with the time the game was closed.
    void i_ReturnTimeSet();
    /// One frame of the illness rule.
    void SickUpdate();
    /// Shows the pet as well for about that many frames, whatever its gauges.
    void i_SetStaticFineCount(float frames);
    bool isIll() const { return m_PetBadStatus == eBadStatus::eKAZE; }
    bool isMiniGameGO() const { return !isIll(); }
    /// Costs health for each gauge that has been low for long.
    void i_BadCheck();
    /// These put a due time that is nearer than one interval off to a whole interval from now.
    void LoveDownTimeExetention();
    void PhysicalDownTimeExetention();
    std::string GetParametwerInfomation() const;
    /// For debugging: the time left on three of the timers, and filling every gauge.
    std::string tIMMM() const;
    void DEBUG_ADDDDD();

    // Growth and tricks (PetRecordGrowth.cpp)

    /// Spends a step item of `player` on growth when the pet is ready for it. Returns a `GrowthResult`.
    int CheckGrowUpParameter(Global& player, bool isCheat);
    /// Lifts the block on growth.
    void SetFlatLimitGrowTime() { i_GrowAfterSpecialInvalid(); }
    int GetGlow() const { return Glow; }
    std::string GetGlowPercent() const;
    /// The number of tricks learned.
    int i_NowPosseCalc() const;
    /// The number of entries in the trick list.
    int GetGestureLevel() const;

    // Wishes (PetRecordWishes.cpp)

    /// The item code wanted of a type, or `kNoWish`.
    int GetRequestItemCode(eItemTypes type) const;
    /// Whether the pet takes this item.
    bool RequestJustMeet(eItemTypes type, int itemCode) const;
    /// Moves on to the next wish of a type.
    void RequestItemReRottery(eItemTypes type);
    void RequestAllItemRottery();
    /// The tutorial's wishes, for items that a new player owns.
    void RequestItemFirstRottery();
    void RequestRotteryTableCreate(eItemTypes type);
    void RequestRotteryTableAllReCreate();
    void SetSampoForcingWater();

    std::string m_PetName;
    bool fLightUp = false;
    bool m_IsHomeRunAway = false;
    bool m_isPetLost = false;  ///< The current pet is at the hotel, so nobody is at home.
    std::vector<PutInPetInfo> m_PutinPetInfo;

    /// When the next step of each timer is due.
    DateTime HappyDownTime, LoveDownTime, HungryDownTime, PurityDownTime, HealthDownTime, PhysicalDownTime,
        GlowDownTime;
    DateTime LastHappyUpTime, LastLoveUpTime, LastHungryUpTime, LastPurityUpTime, LastHealthUpTime, LastPhysicalUpTime;
    /// When each gauge last fell to 0.
    DateTime LastHappyBadTime, LastLoveBadTime, LastHungryBadTime, LastPurityBadTime, LastHealthBadTime,
        LastPhysicalBadTime;

    eBadStatus m_PetBadStatus = eBadStatus::eNONE;
    int m_BadSampoCount = 0;
    bool isStaticFine = false;    ///< Shown as well regardless; set alone, it lasts one frame.
    float isStaticFineCount = 0;  ///< Ticks left of that.

    DateTime m_InvalidGrowTime;  ///< Growth is blocked until then.
    bool m_GrowAfterSpecialHappysDownTime = false;
    bool m_GrowAfterSpecialHealthDownTime = false;
    bool m_GrowAfterSpecialHangryDownTime = false;
    bool m_GrowAfterSpecialPurityDownTime = false;
    bool isOverGrow = false;  ///< The last growth happened at the last stage.

    int m_nRequestFoodItemCode = 0, m_nRequestDrugItemCode = 0, m_nRequestToysItemCode = 0, m_nRequestBathItemCode = 0;
    std::vector<int> m_nRequestFoodTable, m_nRequestDrugTable, m_nRequestToysTable, m_nRequestBathTable;

    int m_PlayTotalSeconds = 0;

protected:
    /// The fields that make up one care gauge.
    struct CareGauge {
        eSTATUS status;
        float PetRecord::*points;
        DateTime PetRecord::*due;
        DateTime PetRecord::*lastUp;
        DateTime PetRecord::*lastBad;
        bool PetRecord::*isAfterGrowth;
    };
    /// The fields that make up the wishes for one item type, and the gauge that those items fill.
    struct Wish {
        eItemTypes type;
        const CareGauge* gauge;
        int PetRecord::*code;
        std::vector<int> PetRecord::*queue;
    };
    static const CareGauge kHappiness, kFullness, kHealth, kCleanliness;
    static const std::array<const CareGauge*, 4> kCareGauges;
    static const std::array<Wish, 4> kWishes;  ///< By item type.

    static const Wish& WishOf(eItemTypes type);
    static const PetGlowData& GrowthTable();
    static const PetGrows& GrowthRow(eSTATUS status);

    void AddEffects(const GaugeEffect& effect);
    bool isSatisfied(eItemTypes type) const;
    /// Makes a stored pet the current one. The decay timers run on as they were.
    void TakeOutOfStorage(int index);
    void ReadTakeOverString(const std::string& text);

private:
    static constexpr float kFirstGrowPoints = 40;  ///< A pet of the first stage never has fewer.

    void AddPoints(const CareGauge& gauge, float num);
    void ScheduleDecay(const CareGauge& gauge, DateTime base);
    void StartTimers(DateTime now);
    bool TryDecay(const CareGauge& gauge, DateTime now);
    void i_GrowAfterSpecialInvalid();
    bool isReadyToGrow(DateTime now) const;
    void Grow(Global& player, DateTime now);
    void MarkAllCaredFor(DateTime now);
    void RedrawUnknownWishes();

    DateTime m_activeStartTime = Clock::Now();
};

}  // namespace fluffin
