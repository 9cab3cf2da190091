/*
 * Tests how a pet's gauges, growth, wishes, hotel guests and save file behave as time passes. The
 * fixture swaps the shared pet table for round numbers and moves the clock by hand, so expected
 * values follow from simple sums. Time in play goes through i_TimeCount; time away goes through a
 * save, a clock step and a load into a fresh record. The file tests build their bytes field by
 * field, which pins the stored layout apart from the code that writes it.
 */
#include "pet/record/PetRecord.h"

#include "Version.h"
#include "frame/PlayerFixture.h"
#include "frame/consts/Items.h"
#include "frame/consts/Pets.h"
#include "frame/consts/ToInt.h"
#include "pet/record/WishLottery.h"
#include "platform/files/BinaryWriter.h"
#include "platform/files/Seal.h"
#include "platform/files/Storage.h"

namespace fluffin {
namespace {

using enum Consts::eItemTypes;
using Codes = std::vector<int>;

constexpr const char* kFile = "SaveData/PetModel.bin";

struct OpenRecord : PetRecord {
    using PetRecord::ReadTakeOverString;
};

/// A pet with all four gauges at 90, under a table of round numbers that does not follow the game's own pace.
class PetRecordTest : public PlayerFixture {
protected:
    PetRecordTest() {
        m_Start = Clock::Now();
        // The table belongs to a singleton that outlives the test, so it is copied before the
        // first change and put back in the destructor; otherwise later tests in the same run would
        // see these numbers.
        m_OwnTable = Table();
        Table().PetGrowSettings.fill({.DownMinute = 60,
                                      .DownMinuteSecond = 120,
                                      .DownMinuteThird = 180,
                                      .DownNum = 1,
                                      .FullTimeLimit = 30,
                                      .FirstNum = 90,
                                      .GrowAfterDownMinute = 600});
        // Has to follow the fill, which covers this row as well. Fields not named here, DownNum
        // among them, go back to their defaults.
        GrowthRow() = {.DownMinute = 60, .FirstNum = 40};
        Table().GrowUpNeedPoint = 90;
        Table().GrowUpPoint = 20;
        Table().GrowInvalidHourTime = 180;
        pet.FirstGameInit();
        pet.SetFirstContactNum();
    }
    ~PetRecordTest() override { Table() = m_OwnTable; }

    static PetGlowData& Table() { return CommonPetData::getInstance().m_PetGlowData; }
    static PetGrows& GrowthRow() { return Table().PetGrowSettings.back(); }
    static void Pass(double seconds) { Clock::Advance(TimeSpan::FromSeconds(seconds)); }
    static double SecondsUntil(DateTime time) { return (time - Clock::Now()).TotalSeconds(); }

    static PetRecord Load() {
        PetRecord loaded;
        loaded.i_LoadPetData();
        return loaded;
    }
    // Loads into a separate record, so pet itself keeps its state from before the absence.
    PetRecord AfterTimeAway(double seconds) {
        pet.i_SavePetData();
        Pass(seconds);
        return Load();
    }

    PetRecord pet;
    DateTime m_Start;

    PetGlowData m_OwnTable;  ///< The game's own.
};

// The value after the fall picks the next gap: 71 drops to 70 and keeps the first pace of 60
// seconds, while 70 drops to 69 and gets 120. At 0 nothing more is taken, but the due time still
// moves on.
TEST_F(PetRecordTest, AGaugeFallsMoreSlowlyTheLowerItIs) {
    const struct {
        float before, after;
        double nextIn;
    } cases[] = {{71, 70, 60}, {70, 69, 120}, {41, 40, 120}, {40, 39, 180}, {0, 0, 180}};
    for (const auto& [before, after, nextIn] : cases) {
        pet.fHangryPoint = before;
        pet.HungryDownTime = Clock::Now();
        pet.i_TimeCount();
        EXPECT_EQ(pet.fHangryPoint, after);
        EXPECT_EQ(SecondsUntil(pet.HungryDownTime), nextIn) << before;
    }
}

// A new pet under the game's own table, and a full one. Worked out by hand from its seconds between falls at 70 or
// more, at 40 or more and below 40: happiness 1080, 2400, 3000; fullness 900, 2100, 3000; cleanliness 1320, 2700, 3300;
// health 1500, 3000, 3600. From 70, the first fall comes at the first pace and the rest at the second; from 100, 31
// falls come at the first, 30 at the second and the rest at the third.
TEST_F(PetRecordTest, ANightDoesNoHarmButTwoDaysOfNeglectDo) {
    Table() = m_OwnTable;
    const struct {
        float start;
        int hours;
        float happy, hungry, purity, health;
    } cases[] = {{70, 12, 52, 49, 54, 56}, {100, 48, 17, 12, 24, 29}};
    for (const auto& [start, hours, happy, hungry, purity, health] : cases) {
        pet.FirstGameInit();
        pet.SetFirstContactNum();
        pet.fHappyPoint = pet.fHangryPoint = pet.fPurityPoint = pet.fHealthPoint = start;
        // The paces are whole minutes, so each fall lands on a tick. Happiness from 70 has its
        // 18th fall at 1080 + 17 * 2400 = 41880 seconds, inside the 43200 of the night, which
        // leaves 52.
        for (int minute = 0; minute < hours * 60; ++minute) {
            Pass(60);
            pet.i_TimeCount();
        }
        EXPECT_EQ(std::tuple(pet.fHappyPoint, pet.fHangryPoint, pet.fPurityPoint, pet.fHealthPoint),
                  std::tuple(happy, hungry, purity, health))
            << start << " after " << hours << " hours";
    }
}

TEST_F(PetRecordTest, PlayCatchesUpFourStepsAFrame) {
    // Six falls are due by now. The first call works off four, from 90 to 86, and the second the
    // other two.
    Pass(6 * 60);
    pet.i_TimeCount();
    EXPECT_EQ(pet.fHappyPoint, 86);
    pet.i_TimeCount();
    EXPECT_EQ(pet.fHappyPoint, 84);
}

TEST_F(PetRecordTest, OnlyReachingFullEarnsARest) {
    pet.AddPurityPoint(25);
    EXPECT_EQ(pet.fPurityPoint, 100);
    // Reaching full pushes the pending fall back by FullTimeLimit, 30 minutes on top of the 60
    // seconds. The second addition finds the gauge full already, so only the clock shortens the
    // wait.
    EXPECT_EQ(SecondsUntil(pet.PurityDownTime), 60 + 30 * 60);
    Pass(100);
    pet.AddPurityPoint(25);
    EXPECT_EQ(SecondsUntil(pet.PurityDownTime), 60 + 30 * 60 - 100);
}

TEST_F(PetRecordTest, TimeAwayIsCaughtUpOnLoading) {
    // These 30 seconds show that catching up counts from the stored due time, not from the save.
    // Of 630 seconds, ten falls use 600, and the next is due at 660.
    Pass(30);
    const PetRecord loaded = AfterTimeAway(600);
    EXPECT_EQ(loaded.fHealthPoint, 80);
    EXPECT_EQ(SecondsUntil(loaded.HealthDownTime), 30);
}

TEST_F(PetRecordTest, ALongAbsenceStopsAtTenOrAfterTwoHundredSteps) {
    // The small step makes happiness meet the step limit first: 200 * 0.25 takes 90 to 40, while
    // fullness loses 1 a step and stops at 10. Both due times end at the present, so the rest of
    // the absence is not charged later.
    Table().PetGrowSettings[ToInt(Consts::eSTATUS::eHAPPY)].DownNum = 0.25f;
    const PetRecord loaded = AfterTimeAway(90 * 86400);
    EXPECT_EQ(loaded.fHangryPoint, 10);
    EXPECT_EQ(loaded.fHappyPoint, 40);
    EXPECT_EQ(SecondsUntil(loaded.HungryDownTime), 0);
    EXPECT_EQ(SecondsUntil(loaded.HappyDownTime), 0);
}

TEST_F(PetRecordTest, TimePlayedAddsGrowthPointsAndTimeAwayTakesThem) {
    GrowthRow().DownNum = 2;
    Pass(60);
    pet.i_TimeCount();
    EXPECT_EQ(pet.fGrowPoint, 42);
    // Only full hours away count: 3.5 hours cost 3 times DownNum, so 42 drops to 36.
    EXPECT_EQ(AfterTimeAway(3.5 * 3600).fGrowPoint, 42 - 2 * 3);
}

TEST_F(PetRecordTest, AnyGaugeBelowFortyMakesItIllUnlessItIsKeptWell) {
    pet.fHealthPoint = 40;
    pet.SickUpdate();
    EXPECT_TRUE(pet.isMiniGameGO());

    pet.fHealthPoint = 39.9f;
    // The count of 10 holds the illness off for about as many frames. The cap of 100 ends the loop
    // should the pet never fall ill.
    pet.i_SetStaticFineCount(10);
    int wellFrames = 0;
    for (pet.SickUpdate(); !pet.isIll() && wellFrames < 100; pet.SickUpdate()) ++wellFrames;
    EXPECT_NEAR(wellFrames, 11, 1);
}

TEST_F(PetRecordTest, TheFirstMiniGamesOfADayAreFree) {
    Table().m_MinigameGrowStatus = {3, 0, 0, 7, 2, 0, 0, 3};
    for (int play = 1; play <= 4; ++play) pet.PayForMiniGame(play);
    EXPECT_EQ(pet.fHangryPoint, 90 - 2 * 3);
    EXPECT_EQ(pet.fHappyPoint, 90 - 7);
}

TEST_F(PetRecordTest, GrowthTakesAStepItemAndIsBlockedUntilAGaugeFalls) {
    player.SetStepItemNum(3);
    EXPECT_EQ(pet.CheckGrowUpParameter(player, false), GrowthResult::eGrewWithNewStepItem);
    // Growth adds GrowUpPoint to the starting 40 and puts the next fall of happiness
    // GrowAfterDownMinute ahead.
    EXPECT_EQ(pet.fGrowPoint, 60);
    EXPECT_EQ(player.GetStepItemNum(), 2);
    EXPECT_EQ(SecondsUntil(pet.HappyDownTime), 600);
    EXPECT_EQ(pet.CheckGrowUpParameter(player, false), GrowthResult::eNothing);

    // At 89 the gauge is under GrowUpNeedPoint, so nothing grows yet, but the fall lifts the
    // block. Back at 90, the pet gains 20 on its 80, and reaching 100 moves it to the next stage
    // with no points.
    pet.AddHappyPoint(-1);
    EXPECT_EQ(pet.CheckGrowUpParameter(player, false), GrowthResult::eNothing);
    pet.AddHappyPoint(1);
    pet.fGrowPoint = 80;
    EXPECT_EQ(pet.CheckGrowUpParameter(player, false), GrowthResult::eGrew);
    EXPECT_EQ(pet.Glow, 1);
    EXPECT_EQ(pet.fGrowPoint, 0);
    EXPECT_FALSE(pet.isOverGrow);

    // Stage 2 is the last: 90 + 20 is held at 100 and isOverGrow is set instead of a new stage.
    pet.Glow = 2;
    pet.fGrowPoint = 90;
    pet.CheckGrowUpParameter(player, true);
    EXPECT_EQ(pet.Glow, 2);
    EXPECT_EQ(pet.fGrowPoint, 100);
    EXPECT_TRUE(pet.isOverGrow);
}

TEST_F(PetRecordTest, GrowthWaitsForAStepItemWhateverBecomesOfTheGauges) {
    player.SetStepItemNum(0);
    EXPECT_EQ(pet.CheckGrowUpParameter(player, false), GrowthResult::eWaitsForStepItem);
    // Fullness is now 30, far under the 90 that growth needs. The waiting growth is kept all the
    // same, and the item alone completes it.
    pet.AddHangryPoint(-60);
    EXPECT_EQ(pet.CheckGrowUpParameter(player, false), GrowthResult::eNothing);
    player.SetStepItemNum(1);
    EXPECT_EQ(pet.CheckGrowUpParameter(player, false), GrowthResult::eGrewAfterWaiting);

    player.SetStepItemNum(1);
    EXPECT_EQ(pet.CheckGrowUpParameter(player, false), GrowthResult::eStepItemArrived);
    EXPECT_EQ(pet.CheckGrowUpParameter(player, false), GrowthResult::eNothing);
}

TEST_F(PetRecordTest, TricksComeWithGrowth) {
    const struct {
        int stage;
        float points;
        int tricks, listed;
        const char* percent;
    } cases[] = {{0, 0, 0, 1, "0"}, {0, 0.5f, 1, 1, "0"}, {1, 45, 8, 9, "72"}, {2, 100, 16, 17, "100"}};
    // Half a point already brings the first trick, yet leaves the percentage at 0. The 72 fits 145
    // of 200 points, cut to a whole number.
    for (const auto& [stage, points, tricks, listed, percent] : cases) {
        pet.Glow = stage;
        pet.fGrowPoint = points;
        EXPECT_EQ(pet.i_NowPosseCalc(), tricks);
        EXPECT_EQ(pet.GetGestureLevel(), listed);
        EXPECT_EQ(pet.GetGlowPercent(), percent);
    }
}

TEST(WishLottery, AWinnersNeighbourWaitsForALaterCycle) {
    const auto fromTheTop = [](int) { return 0; };
    EXPECT_EQ(DrawWishOrder({{1, 2}, {2, 1}, {3, 0}, {4, 2}, {5, 0}}, fromTheTop), (Codes{3, 5, 2, 1, 4}));
    // The chooser takes the first candidate, so 1 wins; its neighbour 2 is put off, and 3 comes
    // before it.
    EXPECT_EQ(DrawWishOrder({{1, 0}, {2, 0}, {3, 0}}, fromTheTop), (Codes{1, 3, 2}));
    EXPECT_EQ(DrawWishOrder({}, fromTheTop), Codes{});
}

TEST_F(PetRecordTest, ItWishesForEachOfItsFoodsOnceAndTakesNoOtherUntilItIsFull) {
    pet.RequestItemFirstRottery();
    EXPECT_EQ(pet.GetRequestItemCode(eTOYS), 6);
    EXPECT_TRUE(pet.RequestJustMeet(eFOOD, 0));
    EXPECT_TRUE(pet.RequestJustMeet(eFOOD, 37));
    EXPECT_FALSE(pet.RequestJustMeet(eFOOD, 4));
    // This brings 90 to 100, and a full pet accepts the food it refused a moment ago.
    pet.AddHangryPoint(10);
    EXPECT_TRUE(pet.RequestJustMeet(eFOOD, 4));

    Codes onSale, wished;
    // There are as many draws as foods on sale, so a repeated wish would leave another food out
    // and fail the permutation check.
    for (const ItemInfo* food : CommonPetData::getInstance().m_ItemFoodData.GetCatToyList(false, true)) {
        onSale.push_back(food->m_ItemCode);
        pet.RequestItemReRottery(eFOOD);
        wished.push_back(pet.m_nRequestFoodItemCode);
    }
    EXPECT_TRUE(std::ranges::is_permutation(wished, onSale));
    EXPECT_EQ(pet.m_nRequestFoodTable.size(), onSale.size());

    pet.m_nRequestFoodTable.clear();
    pet.RequestItemReRottery(eFOOD);
    EXPECT_EQ(pet.m_nRequestFoodItemCode, PetRecord::kNoWish);
}

/// A file in which no two fields of a kind are alike, spelled out item by item.
std::string HandWrittenFile(std::string_view version, int breed = 5, int stage = 1, int foodWish = 4) {
    BinaryWriter file;
    const auto ints = [&](Codes values) {
        for (const int value : values) file.WriteInt32(value);
    };
    const auto floats = [&](std::vector<float> values) {
        for (const float value : values) file.WriteFloat(value);
    };
    const auto days = [&](int first, int last) {
        for (int day = first; day <= last; ++day) file.WriteDateTime(DateTime(2030, 1, day));
    };
    file.WriteString(version);
    ints({breed, stage});
    floats({51, 52, 53, 54, 55, 56, 12});
    days(1, 7);
    file.WriteBool(true);
    file.WriteBool(false);
    days(8, 14);
    file.WriteString("ポチ");
    ints({1, 9});
    days(15, 20);
    file.WriteBool(true);

    // One guest, led by the count. Its breed and stage differ from the pet's own so that a mix-up
    // shows.
    ints({1, breed + 2, stage + 1});
    floats({61, 62, 63, 64, 65, 66, 67});
    days(21, 21);
    file.WriteString("Tama");
    if (version != "3.0.7") {
        days(22, 25);
        file.WriteBool(true);
    }

    ints({foodWish, 2, 6, 1});
    // Four lists, each led by its length: foodWish and 10, then 3, then 7, then 4.
    ints({2, foodWish, 10, 1, 3, 1, 7, 1, 4});
    days(26, 26);
    for (const bool flag : {true, false, false, true}) file.WriteBool(flag);
    ints({3725});
    return file.Bytes();
}

TEST_F(PetRecordTest, TheFileIsReadAndWrittenByteForByte) {
    const std::string bytes = HandWrittenFile(FLUFFIN_VERSION);
    Storage::Write(kFile, Seal::Sealed(bytes));
    PetRecord p = Load();

    EXPECT_EQ((std::vector{p.fLovePower, p.fHappyPoint, p.fHangryPoint, p.fPhysicalPoint, p.fPurityPoint,
                           p.fHealthPoint, p.fGrowPoint}),
              (std::vector<float>{51, 52, 53, 54, 55, 56, 12}));
    const PutInPetInfo& kept = p.m_PutinPetInfo.at(0);
    int day = 0;
    // The dates run from day 1 to 26 in stored order, so a swapped or skipped field breaks the
    // count. Health comes before purity here, unlike in the points above.
    for (const DateTime time :
         {p.LoveDownTime,     p.HappyDownTime,     p.HungryDownTime,     p.HealthDownTime,    p.PurityDownTime,
          p.PhysicalDownTime, p.GlowDownTime,      p.LastHappyUpTime,    p.LastLoveUpTime,    p.LastHungryUpTime,
          p.LastPurityUpTime, p.LastHealthUpTime,  p.LastPhysicalUpTime, p.FirstMeetTime,     p.LastHappyBadTime,
          p.LastLoveBadTime,  p.LastHungryBadTime, p.LastPurityBadTime,  p.LastHealthBadTime, p.LastPhysicalBadTime,
          kept.FirstMeetTime, kept.HappyDownTime,  kept.HungryDownTime,  kept.PurityDownTime, kept.HealthDownTime,
          p.m_InvalidGrowTime}) {
        EXPECT_EQ(time.Day(), ++day);
    }
    EXPECT_EQ(
        (Codes{p.m_nRequestFoodItemCode, p.m_nRequestDrugItemCode, p.m_nRequestToysItemCode, p.m_nRequestBathItemCode}),
        (Codes{4, 2, 6, 1}));
    EXPECT_TRUE(p.m_GrowAfterSpecialHappysDownTime && p.m_GrowAfterSpecialPurityDownTime);
    EXPECT_EQ(p.GetPetName(false), "-");
    EXPECT_EQ(p.GetPetName(true), "ポチ");
    EXPECT_EQ(p.GetTotalPlayTime(), "01:02:05");

    // The bytes can match because the input already carries the current version.
    p.i_SavePetData();
    EXPECT_EQ(Storage::Read(kFile), Seal::Sealed(bytes));
}

TEST_F(PetRecordTest, AnOlderFileHasShorterHotelRecords) {
    Storage::Write(kFile, Seal::Sealed(HandWrittenFile("3.0.7")));
    const PetRecord loaded = Load();
    EXPECT_EQ(loaded.m_PutinPetInfo.at(0).Name, "Tama");
    // The older record holds no such date, so the guest gets the time of loading. The play time,
    // last in the file, shows that the reader kept its place after the shorter record.
    EXPECT_EQ(loaded.m_PutinPetInfo.at(0).HappyDownTime, m_Start);
    EXPECT_EQ(loaded.m_PlayTotalSeconds, 3725);
}

TEST_F(PetRecordTest, NumbersOutsideTheTablesAreBroughtInside) {
    Storage::Write(kFile, Seal::Sealed(HandWrittenFile(FLUFFIN_VERSION, 10, 7, 999)));
    const PetRecord loaded = Load();
    EXPECT_EQ(loaded.Glow, 2);
    // The guest's breed is 10 + 2, outside the table, and falls back to 0. The unknown wish 999
    // gives way to 10, the other code in the food list.
    EXPECT_EQ(loaded.m_PutinPetInfo.at(0).PetID, 0);
    EXPECT_EQ(loaded.m_PutinPetInfo.at(0).Glow, 2);
    EXPECT_EQ(loaded.m_nRequestFoodItemCode, 10);

    Storage::Write(kFile, Seal::Sealed(HandWrittenFile(FLUFFIN_VERSION, 5, -3)));
    EXPECT_EQ(Load().Glow, 0);
    EXPECT_EQ(Load().fGrowPoint, 40);

    PetProfile damaged{.fHappyPoint = -1, .fGrowPoint = NAN};
    damaged.Sanitize();
    // A NaN left in place would make the sum NaN, which equals nothing, so one check covers both
    // fields.
    EXPECT_EQ(damaged.fHappyPoint + damaged.fGrowPoint, 0);
}

TEST_F(PetRecordTest, AFileCutShortStartsANewPetOfTheSameNameAndBreed) {
    const std::string bytes = HandWrittenFile(FLUFFIN_VERSION);
    // The cut falls in the guest's record, after the pet's own breed and name, so those two can
    // still be recovered.
    Storage::Write(kFile, bytes.substr(0, bytes.find("Tama")));
    const PetRecord loaded = Load();
    EXPECT_EQ(loaded.GetPetName(), "ポチ");
    EXPECT_EQ(loaded.PetID, 5);
    EXPECT_EQ(loaded.GetParametwerInfomation(), "◆満腹度_30.0◆幸福度_30.0◆清潔度_100.0◆健康度_100.0");
    EXPECT_EQ(SecondsUntil(loaded.m_InvalidGrowTime), 86400);
    EXPECT_FALSE(loaded.isPetViewOK());
}

TEST_F(PetRecordTest, TheTakeOverTextCarriesEveryPetUnchanged) {
    Storage::Write(kFile, Seal::Sealed(HandWrittenFile(FLUFFIN_VERSION)));
    const std::string text = Load().GetTakeOverString();
    OpenRecord heir;
    // The failed read must leave the heir untouched, not half filled; the empty name checks this.
    EXPECT_THROW(heir.ReadTakeOverString(text.substr(0, text.size() - 12)), std::exception);
    EXPECT_EQ(heir.m_PetName, "");

    heir.ReadTakeOverString(text);
    EXPECT_EQ(heir.GetTakeOverString(), text);
    EXPECT_EQ(heir.m_PutinPetInfo.at(0).fHappyPoint, 62);
    EXPECT_EQ(heir.m_PutinPetInfo.at(0).fHangryPoint, 63);
}

TEST_F(PetRecordTest, AHotelGuestsPoorHealthWouldMend) {
    pet.fHealthPoint = 20;
    pet.PetPutIn(-1);
    Pass(60);
    PutInPetInfo& kept = pet.m_PutinPetInfo.at(0);
    kept.TimeCount();
    // One minute raises health by 3, while happiness takes its normal fall of 1.
    EXPECT_EQ(kept.fHealthPoint, 23);
    EXPECT_EQ(kept.fHappyPoint, 89);
}

TEST_F(PetRecordTest, DaysTogetherCountCalendarDays) {
    EXPECT_EQ(pet.GetBreedingDates(), 1);
    // Fifteen hours are less than a day but cross midnight. This needs the fixture's clock to
    // start at nine in the morning or later.
    Pass(15 * 3600);
    EXPECT_EQ(pet.GetBreedingDates(), 2);
}

}  // namespace
}  // namespace fluffin
