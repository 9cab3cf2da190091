/*
 * Checks the game's data tables, both for what they say and for how they are read. The fixture
 * opens a storage folder of its own, and its tests mostly ask the shared table data whether codes,
 * prices, counts and files that the game depends on agree with each other. Others feed broken text
 * to the parsers and expect an error that names the row, or damage a saved history. The plain
 * tests at the end parse small tables written in place and work through lists, seasons, priorities
 * and events by example.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <span>

#include "frame/consts/Items.h"
#include "frame/consts/MiniGames.h"
#include "frame/consts/Pets.h"
#include "frame/consts/Player.h"
#include "frame/consts/ToInt.h"
#include "frame/data/CommonPetData.h"
#include "platform/core/Application.h"
#include "platform/core/Resources.h"
#include "platform/core/StartError.h"
#include "platform/files/Storage.h"
#include "platform/sprites/Pictures.h"
#include "platform/time/Clock.h"

namespace fluffin {
namespace {

using enum Consts::eItemTypes;
using Consts::eSTATUS::eGROW;
// These types also serve as indices, by `ToInt`, into the list of sheets in
// EveryItemHasOnePriceAndAPictureOfItsOwn, which must keep the same order.
constexpr std::array kItemTypes = {eFOOD, eDRUG, eTOYS, eBATH};
constexpr std::array kCareGauges = {Consts::eSTATUS::eHUNGRY, Consts::eSTATUS::eHEALTH, Consts::eSTATUS::eHAPPY,
                                    Consts::eSTATUS::ePURITY};

class MasterData : public testing::Test {
protected:
    MasterData() { Storage::Open(m_Folder); }
    // The storage is closed before its folder is deleted beneath it. The process id in the
    // folder's name keeps test processes that run side by side apart.
    ~MasterData() override {
        Storage::Close();
        std::filesystem::remove_all(m_Folder);
    }

    static const CommonPetData& Data() { return CommonPetData::getInstance(); }

    const std::filesystem::path m_Folder = fmt::format("{}fluffin-tables-{}", testing::TempDir(), getpid());
};

TEST_F(MasterData, ItemsThatTheGameNamesByCodeSuitTheirPets) {
    // `both`, `dog` and `cat` say whom an item suits. `special` is a separate check, so a code may
    // stand there as well: food 37 is for both species and special.
    struct Case {
        Consts::eItemTypes type;
        std::vector<int> both, dog, cat, special;
    };
    for (const Case& c :
         {Case{eFOOD, {0, 4, 10, 36, 37}, {9}, {7}, {37}}, Case{eDRUG, {0, 2, 5, 6}, {}, {}, {5, 6}},
          Case{eTOYS, {4, 5, 10}, {0, 1, 2, 3}, {6, 7, 8, 9}, {10}}, Case{eBATH, {0, 1, 4, 10}, {}, {}, {10}}}) {
        const ItemTable& table = Data().Items(c.type);
        // The argument of `isFor` asks for a cat when true and for a dog when false.
        for (int code : c.both) EXPECT_TRUE(table.At(code).isFor(true) && table.At(code).isFor(false)) << code;
        for (int code : c.dog) EXPECT_EQ(table.At(code).m_PetType, "犬用") << code;
        for (int code : c.cat) EXPECT_EQ(table.At(code).m_PetType, "猫用") << code;
        for (int code : c.special) EXPECT_TRUE(table.At(code).m_isSpecialItem) << code;
    }
    for (int code : {0, 10}) EXPECT_EQ(Data().m_ItemFoodData.At(code).m_Category, "drink");
    for (const auto& [type, code] : {std::pair{eFOOD, 0}, {eDRUG, 0}, {eBATH, 0}, {eTOYS, 1}, {eTOYS, 6}}) {
        const ItemInfo& firstWish = Data().Item(type, code);
        EXPECT_TRUE(firstWish.m_BeginnigItem > 0 && firstWish.isSoldForCoins()) << firstWish.m_ENName;
    }
}

TEST_F(MasterData, TheWheelAndTheWalkAlwaysFindAnItem) {
    for (const Consts::eItemTypes type : kItemTypes) {
        for (const bool isCat : {false, true}) {
            SCOPED_TRACE(fmt::format("type {}, cat {}", ToInt(type), isCat));
            const ItemTable& table = Data().Items(type);
            for (const auto& [low, high] : {std::pair{15, 50}, {60, 80}, {90, 100}}) {
                // The search gives -1 when no item fits, which is no row of the table. Each of the
                // three price ranges therefore needs an item for cats and one for dogs, in all
                // four types.
                const ItemInfo& prize = table.At(table.GetTargetRangeItemIndex(isCat, low, high));
                EXPECT_TRUE(prize.isFor(isCat) && prize.m_ValuePrice >= low && prize.m_ValuePrice <= high);
            }
            const ItemTable::List onSale = table.GetList(isCat, false, false);
            EXPECT_GE(onSale.size(), 4u);
            // The pointer to the member serves as the test itself: it holds for an item whose drop
            // rate is not 0. Without one such item, a draw by drop rate would have nothing to
            // choose.
            EXPECT_TRUE(std::ranges::any_of(onSale, &ItemInfo::m_DropRate));
        }
    }
}

TEST_F(MasterData, EveryItemHasOnePriceAndAPictureOfItsOwn) {
    const std::array sheets = {"Items/Food", "Items/Drug", "Items/Toys", "Items/Bath"};
    std::set<const Picture*> seen;
    for (const Consts::eItemTypes type : kItemTypes) {
        for (int code = 0; code < Data().Items(type).Count(); ++code) {
            const ItemInfo& item = Data().Item(type, code);
            // Compares two yes-or-no answers, so exactly one of the prices must be above 0. An
            // item with both prices fails, and so does one with neither.
            EXPECT_NE(item.m_ValuePrice > 0, item.m_ValueLeadPrice > 0) << item.m_ENName;
            // Pictures are told apart by their address, over all four sheets together. `insert`
            // reports false for a picture that an earlier item already uses.
            EXPECT_TRUE(seen.insert(&Sheet::Named(sheets[ToInt(type)]).Frame(code)).second) << item.m_ENName;
        }
    }
}

TEST_F(MasterData, ToysAndBathGoodsCoverEveryKindOfPlayAndWash) {
    std::set<int> plays;
    for (const ToyInfo& toy : Data().m_ItemToysData.ItemList) {
        plays.insert(toy.m_Category);
        EXPECT_TRUE(Resources::Find("3DModel/Toy/" + toy.m_ModelPath + ".glb")) << toy.m_ModelPath;
    }
    // Equal sets check both ways: a kind of play without a toy fails, and so does a toy of a kind
    // outside 0 to 5.
    EXPECT_EQ(plays, (std::set{0, 1, 2, 3, 4, 5}));

    std::set<std::string> washes;
    for (const BathInfo& item : Data().m_ItemBathData.ItemList) {
        washes.insert(item.m_Category);
        EXPECT_GT(item.m_WashRate, 0) << item.m_ENName;
    }
    EXPECT_EQ(washes, (std::set<std::string>{"0", "1", "2", "3", "4", "5"}));
}

// How the gauges fall over a night and over two days is played out on a real record in PetRecordTest.
TEST_F(MasterData, EveryGaugeFallsAtAPaceAndStartsBelowGrowing) {
    for (const PetGrows& row : Data().m_PetGlowData.PetGrowSettings) {
        // A pace is a number of minutes that gets divided by, as growth is at the end of this
        // test, so 0 must not occur.
        ASSERT_GT(std::min({row.DownMinute, row.DownMinuteSecond, row.DownMinuteThird}), 0);
    }
    for (const Consts::eSTATUS gauge : kCareGauges) {
        EXPECT_LT(Data().GetPetsGrows(gauge).FirstNum, Data().m_PetGlowData.GrowUpNeedPoint);
    }
    EXPECT_EQ(Data().m_PetGlowData.GrowUpPoint, 5);
    constexpr float kMinutesPerDay = 24 * 60;
    const PetGrows& growth = Data().GetPetsGrows(eGROW);
    EXPECT_EQ(growth.FirstNum, 40);
    // Time away is taken off in whole steps, so that the timer then lies ahead of the clock and play adds nothing
    // back at once; and a day without a step costs less than one step brings.
    EXPECT_EQ(growth.DownNum, 1);
    // With a step of 1 and a gain of 5, the minutes per step must be more than 1440 / 5 = 288.
    EXPECT_LT(growth.DownNum * kMinutesPerDay / growth.DownMinute, Data().m_PetGlowData.GrowUpPoint);
}

TEST_F(MasterData, ANewPlayerCanFinishTheTutorialWithAnyBreed) {
    const PlayerBeginDate purse = PlayerBeginDate::Load();
    EXPECT_LE(purse.BeginLead, 4);
    // Takes the dearest mini game, so that the sum below holds for whichever game the player buys
    // after the pet.
    const int gamePrice =
        std::ranges::max(Data().m_ItemMiniGameData.ItemList, {}, &MiniGameInfo::m_ValuePrice).m_ValuePrice;
    for (int id = 0; id < Consts::kBreedCount; ++id) {
        EXPECT_LE(Data().Breed(id).m_Value + gamePrice, purse.BeginCoin) << id;
        // The species is given twice, in the table and by the folder of the breed's model, and the
        // two must agree.
        EXPECT_EQ(Data().Breed(id).isCat, std::string_view(Consts::PETS_PATH_ARRAY[id][0]).starts_with("3DModel/Cat"));
        EXPECT_LT(Data().Breed(id).m_DishOffSetPos.z, 0);
    }
    const MazeDetailInfo& walk = Data().m_MazeData.m_DetailData;
    EXPECT_EQ(25 * walk.m_MiniGoldNum + 2 * walk.m_MiddleGoldNum + walk.m_BigGoldNum, 65);
    EXPECT_GT(walk.m_StepItemGETTING_MAX, 0);
    EXPECT_GT(std::min({walk.m_StepItemSetPercentLevelZero, walk.m_StepItemSetPercentLevelOne,
                        walk.m_StepItemSetPercentLevelTwo, walk.m_StepItemSetPercentLevelThree}),
              0);

    const VideoAdsDataChunk& ads = Data().m_AdsDateChunk;
    EXPECT_NE(ads.GetUseRewordType(), Consts::eADS_REWORD_TYPE::eGEM);
    EXPECT_GT(ads.GetRewordValue(ads.GetUseRewordType()), 0);
    EXPECT_EQ(ads.m_CoinEmptyGetNum, 10) << "the offer's text names this amount";
}

TEST_F(MasterData, FurnitureComesInWholeSeriesAndIsAllReleased) {
    const FurnitureDate& table = Data().m_FurnitureData;
    // An assertion, because the checks below work out series and place from the row alone, which
    // needs series without gaps.
    ASSERT_EQ(table.m_Furintures.size(), table.m_SerieasNamesEN.size() * FurnitureDate::kPiecesPerSeries);
    for (int row = 0; row < table.GetFunitureCount(); ++row) {
        const FurnitureInfo& piece = table.m_Furintures[row];
        SCOPED_TRACE(piece.m_ENName);
        EXPECT_EQ(piece.m_ID, row);
        // Row `kPiecesPerSeries`, for example, is place 0 of series 1. A row put in or taken out
        // further up shifts the later ones, and their ids, series and places no longer match.
        EXPECT_EQ(piece.m_SeriesNum, row / FurnitureDate::kPiecesPerSeries);
        EXPECT_EQ(piece.m_LayoutPoint, row % FurnitureDate::kPiecesPerSeries);
        EXPECT_EQ(piece.m_FirstOwnerFlag, piece.m_SeriesNum == 0);
        EXPECT_TRUE(table.CheckPublicRelease(row));
        EXPECT_TRUE(Resources::Find(piece.m_ModelPath + ".glb"));
    }
}

TEST_F(MasterData, MiniGamesCanFillAndRenewTheLineUp) {
    using enum Consts::eMiniGameIDs;
    const auto& games = Data().m_ItemMiniGameData.ItemList;
    const auto& details = Data().m_MiniGameDetailDate.m_DetailData;
    // The details are indexed by game id below, so both tables must have a row for each game.
    ASSERT_EQ(std::ssize(games), kMiniGameCount);
    ASSERT_EQ(std::ssize(details), kMiniGameCount);
    for (int type = 0; type < 4; ++type) {
        // Counts only the games whose ids come before `ePuzzLoop`; the ones from there on do not
        // help to fill a type.
        EXPECT_GE(std::ranges::count(std::span(games).first(ToInt(ePuzzLoop)), type, &MiniGameInfo::m_GameType), 3);
    }
    for (const DetailInfo& detail : details) EXPECT_GE(detail.m_Nums.size(), 2u) << "a time limit and a best score";
    EXPECT_EQ(details[ToInt(eBilliards)].m_Nums.at(2), 3) << "the table shows three reserve balls";
    EXPECT_LE(details[ToInt(eSnakeGame)].m_Nums.at(0), 62) << "the snake's own clock must not run out first";
}

TEST_F(MasterData, ABrokenTableStopsTheStartWithItsFileAndRowAndLeavesNothingHalfFilled) {
    const std::filesystem::path broken = m_Folder / "Main/Data/ItemToys.txt";
    std::filesystem::create_directories(broken.parent_path());
    // The first row promises one toy. The second breaks at its third column, "round", and the
    // error must name that row and column.
    std::ofstream(broken) << "1\nボール,Ball,round\n";
    // The added folder goes before the game's own resources, so the start meets the broken table
    // in place of the real one.
    Resources::AddRoot(m_Folder);
    try {
        Application::RunStartSteps();
        // Reached only if no error came, which is a failure here. An exception of another type is
        // not caught below and fails the test too.
        ADD_FAILURE() << "it started";
    } catch (const StartError& error) {
        EXPECT_THAT(
            error.what(),
            testing::StartsWith(fmt::format(
                "The table {} cannot be read at row 2, \"ボール,Ball,round\": the column \"round\"", broken.string())));
        EXPECT_THAT(error.Japanese(), testing::StartsWith(fmt::format("表 {} を読めません。2 行目", broken.string())));
    }

    std::filesystem::remove(broken);
    // Asked after the failed start: a table filled in part would give fewer breeds than
    // `kBreedCount`, and one filled twice would give more.
    EXPECT_EQ(Data().m_PetPersonaDate.m_CatSum + Data().m_PetPersonaDate.m_DogSum, Consts::kBreedCount);
}

// Gives the parsers of unrelated table types one signature, so that they fit in one map or array.
// The table is a temporary, and the shared data stays as it was.
template <class Table>
void Parse(std::string_view text) {
    Table().Parse(text);
}

// The comma tables of the store, as the start reads them. The texts, the talk and the help are records of another
// kind, and the stacked games' stages are read, each whole, by their own test.
TEST_F(MasterData, EveryTableUnderTheResourcesIsReadWhole) {
    const std::map<std::string, void (*)(std::string_view)> readers = {
        {"Common/Data/AdsData", Parse<VideoAdsDataChunk>},
        {"Common/Data/CalenderEvent", Parse<CalenderEventDate>},
        {"Common/Data/Furnitures", Parse<FurnitureDate>},
        {"Common/Data/Gacha", Parse<GachaDate>},
        {"Common/Data/PetGlow", Parse<PetGlowData>},
        {"Common/Data/PetPersonal", Parse<PetPersonalDate>},
        {"Common/Data/PlayerBegin", Parse<PlayerBeginDate>},
        {"Main/Data/ItemBath", Parse<ItemBath>},
        {"Main/Data/ItemBed", Parse<ItemBedData>},
        {"Main/Data/ItemDrug", Parse<ItemDrug>},
        {"Main/Data/ItemFood", Parse<ItemFood>},
        {"Main/Data/ItemToys", Parse<ItemToys>},
        {"Main/Data/MazeDetail", Parse<MazeDetail>},
        {"Main/Data/MiniGame", Parse<ItemMiniGame>},
        {"Main/Data/MiniGameDetail", Parse<MiniGameDetail>},
    };
    std::set<std::string> tables;
    // The listed paths have no ending, as the keys above have none, so ".txt" is added again for
    // reading.
    for (const std::string& path : Resources::List("", ".txt")) {
        const bool isOtherKind = path.starts_with("Texts/") || path.starts_with("Talk/") || path.starts_with("Help/") ||
                                 path.starts_with("MiniGameData/");
        if (!isOtherKind) tables.insert(path);
    }
    for (const std::string& path : tables) {
        // Must stop the test, since `at` in the next line would throw for a table without a
        // reader.
        ASSERT_TRUE(readers.contains(path)) << path << " is a table that nothing reads at start";
        EXPECT_NO_THROW(readers.at(path)(Resources::Read(path + ".txt").value())) << path;
    }
    // Every table found has a reader by now, so equal counts also mean that no reader is left
    // without its file.
    EXPECT_EQ(tables.size(), readers.size());
    EXPECT_NO_THROW(Application::RunStartSteps());
}

/// A table's file with one change, as a hand makes it.
std::string Changed(const char* path, std::string_view from, std::string_view to) {
    std::string text = Resources::Read(path).value();
    const size_t place = text.find(from);
    // The text to change must occur exactly once, or another row than the one meant might be
    // altered and the expected row number would be wrong. If it does not occur at all, `replace`
    // throws.
    EXPECT_TRUE(place != std::string::npos && text.find(from, place + 1) == std::string::npos) << from;
    return text.replace(place, from.size(), to);
}

TEST(Tables, ARowThatDisagreesWithACountOrDoesNotParseIsRefusedByItsNumber) {
    // `row` counts lines from 1, the one with the table's count included. `why` is only a part of
    // the message that must occur in it.
    struct Case {
        void (*parse)(std::string_view);
        std::string text;
        int row;
        std::string why;
    };
    // Two examples of how the row comes about: food has 38 items after its first line, so a count
    // of 37 ends the table at row 38 and row 39 is too many. In "2,30" followed by "2,60,120", the
    // first line promises two rows and one comes, so row 3 is missed.
    const Case cases[] = {
        // A row's own count, one too low and one too high.
        {Parse<MiniGameDetail>, Changed("Main/Data/MiniGameDetail.txt", "\n3,60,10,120,", "\n2,60,10,120,"), 3,
         "the row counts 2, but the column after those, \"120\", is a number too"},
        {Parse<MiniGameDetail>, Changed("Main/Data/MiniGameDetail.txt", "\n3,60,10,120,", "\n4,60,10,120,"), 3,
         "the column \"NervousBreak\" is not a number"},
        {Parse<MiniGameDetail>, "1,30\n3,60,120\n", 2, "the row has too few columns"},
        {Parse<MiniGameDetail>, "1,30\n-1,60\n", 2, "the count -1 is below 0"},
        {Parse<PetGlowData>, Changed("Common/Data/PetGlow.txt", "\n3,0600,", "\n2,0600,"), 9,
         "the row counts 2, but the column after those, \"1700\""},
        {Parse<CalenderEventDate>, Changed("Common/Data/CalenderEvent.txt", "2\n1,1,", "1\n1,1,"), 2,
         "the row counts 1, but the column after those, \"12\""},
        // The count of a table's rows, one too low and one too high, with a final line feed and without.
        {Parse<ItemFood>, Changed("Main/Data/ItemFood.txt", "38\n", "37\n"), 39, "the row lies past the end"},
        {Parse<VideoAdsDataChunk>, Changed("Common/Data/AdsData.txt", "2,1\n", "1,1\n"), 4,
         "the row lies past the end"},
        {Parse<CalenderEventDate>, "0\n1,1,あ,A,0,0,0,0,0,0\n", 2, "the row lies past the end"},
        {Parse<MiniGameDetail>, "2,30\n2,60,120\n", 3, "the table ends too soon"},
        {Parse<MiniGameDetail>, "2,30\n2,60,120", 3, "the table ends too soon"},
        // A field that does not parse.
        {Parse<ItemBedData>, "1\nベッド,共用,1x,0\n", 2, "the column \"1x\" is not a number"},
        {Parse<PetGlowData>, Changed("Common/Data/PetGlow.txt", ",0600,", ",600,"), 9, "the time of day \"600\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        try {
            c.parse(c.text);
            // Still inside the `try`, and reached when the parser accepted the broken text without
            // an error.
            ADD_FAILURE() << "it was read";
        } catch (const TextParser::Fault& fault) {
            EXPECT_THAT(fault.what(), testing::StartsWith(fmt::format("row {}, ", c.row)));
            EXPECT_THAT(fault.what(), testing::HasSubstr(c.why));
            EXPECT_THAT(fault.Japanese(), testing::StartsWith(fmt::format("{} 行目", c.row)));
        }
    }
}

TEST_F(MasterData, HistoryKeepsThePagesBeforeTheDamage) {
    HistoryData history;
    const DateTime met(2026, 5, 4);
    history.AddHistoryDatas(met, met.AddDays(9), met, 3, 2, "たま");
    history.AddHistoryDatas(met, met, met, 1, 0, "Rex");
    // A new `HistoryData` reads the file, so this shows that both pages were written and not
    // merely kept in memory.
    EXPECT_EQ(HistoryData().m_HistoryData.size(), 2u);

    const std::string bytes = Storage::Read("SaveData/HistoryData.bin").value();
    // The page added last stands at the end of the file, so the missing two bytes damage Rex's
    // page and leave the first one whole.
    Storage::Write("SaveData/HistoryData.bin", bytes.substr(0, bytes.size() - 2));
    const std::vector<sHistoryData> pages = HistoryData().m_HistoryData;
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(std::tie(pages[0].m_WalkAwayTime, pages[0].PetType, pages[0].Grow, pages[0].Name),
              std::tuple(met.AddDays(9), 3, 2, "たま"));
}

TEST(ItemTable, ListsFollowSpeciesAndSale) {
    ItemFood table;
    table.Parse(
        "5\n"
        "あ,Both,,,A,0,1,0,20,0,0,0,0,0,0,0,0\n"
        "い,Cat,,猫用,B,0,1,0,20,0,0,0,0,0,0,0,0\n"
        "う,Unused,,未使用,a,0,1,0,60,0,0,0,0,0,0,0,0\n"
        "え,Present,,犬用,,0,2,0,60,0,0,0,0,0,0,0,0\n"
        "お,Leads,,犬用,C,0,1,0,60,1,0,0,0,0,0,0,0\n");
    const auto codes = [](const ItemTable::List& list) {
        std::vector<int> result;
        for (const ItemInfo* item : list) result.push_back(item->m_ItemCode);
        return result;
    };
    // With the first flag set, presents and items for leads are all listed, and only the cat's and
    // the unused row are left out. Without it the present, 3, goes, and the second flag then
    // decides about 4, the one for leads.
    EXPECT_EQ(codes(table.GetDogToyList(true, true)), (std::vector{0, 3, 4}));
    EXPECT_EQ(codes(table.GetDogToyList(false, false)), (std::vector{0, 4}));
    EXPECT_EQ(codes(table.GetDogToyList(false, true)), (std::vector{0}));
    EXPECT_EQ(codes(table.GetCatToyList(false, true)), (std::vector{0, 1}));
    // The dog's plain food costs 20, just below the range. The rows at 60 are unused, a present,
    // or sold for leads, so none of them counts and the answer is -1.
    EXPECT_EQ(table.GetTargetRangeItemIndex(false, 21, 60), -1);
}

TEST(FurnitureDate, SeasonsSpanTheNewYearAndSurviveTheLeapDay) {
    struct Case {
        DateTime now;
        const char* season;
        DateTime start, lastDay;
    };
    // In January 2026 the winter that began in 2025 still runs and ends on 28 February, as that
    // year has no 29th. On 1 March 2027 it is over, so the next one is given, which ends on 29
    // February 2028. A season within one year keeps the current year even when it has passed, and
    // a start on the 29th moves to the 28th.
    for (const Case& c : {Case{{2026, 1, 10}, "12,1,2,29", {2025, 12, 1}, {2026, 2, 28}},
                          Case{{2027, 3, 1}, "12,1,2,29", {2027, 12, 1}, {2028, 2, 29}},
                          Case{{2026, 6, 1}, "2,29,3,31", {2026, 2, 28}, {2026, 3, 31}}}) {
        // The clock must stand still before the table is parsed, because parsing picks the years
        // by the current date.
        Clock::Freeze(c.now);
        FurnitureDate table;
        table.Parse(
            fmt::format("1\n冬,Winter\n1\nそり,Sleigh,冬,0,0,Model,0,2016,1,1,0,2016,1,1,2016,1,1,{}\n", c.season));
        EXPECT_EQ(table.m_Furintures.at(0).m_SeasonStartDate, c.start);
        // The season lasts through its last day: for 28 February the end is 23:59:59 on that day.
        EXPECT_EQ(table.m_Furintures.at(0).m_SeasonEndDate, c.lastDay.AddDays(1).AddSeconds(-1));
    }
}

TEST(PriorityChart, TheLowestLevelWinsAndTiesGoToTheEarlierType) {
    PriorityChart chart;
    // Makes the steps 0, 3, 6, 9 and so on. A level is the last step that lies below the value: 10
    // is above 9 and gets level 3, while 9 is not above 9 and gets level 2.
    for (int i = 0; i < PriorityChart::GRAPH_MAX_NUM; ++i) chart.HungryPriority[i] = 3.0f * i;
    chart.HealthPriority = chart.PurityPriority = chart.HungryPriority;
    chart.HappyPriority.fill(100);

    EXPECT_EQ(chart.GetPriorityLevel(eFOOD, 10), 3);
    EXPECT_EQ(chart.GetPriorityLevel(eFOOD, 9), 2);
    // Gauges at 40 ask for nothing, so there is no type to name and the answer is -1.
    EXPECT_EQ(chart.GetMostPriority(40, 40, 40, 40), -1);
    EXPECT_EQ(chart.GetMostPriority(30, 11, 100, 10), ToInt(eDRUG));
    EXPECT_EQ(chart.GetMostPriority(30, 11, 39, 10), ToInt(eTOYS));
}

TEST(CalenderEventDate, ReadsAllEventsFromOneLine) {
    CalenderEventDate table;
    // An event takes ten columns, and the second follows the first on the same line. A list of
    // items is one column with dots between the codes: "4.5" means 4 and 5, and "0" means no
    // items.
    table.Parse("2\n1,1,あ,First,500,0,0,0,0,0,12,25,い,Second,0,2,36,0,4.5,0\n");
    EXPECT_TRUE(table.GetTodayEvent(1, 1)->m_GetFoodItemList.empty());
    EXPECT_EQ(table.GetTodayEvent(12, 25)->m_GetToysItemList, (std::vector{4, 5}));
    // A day without an event gives null, so callers have to check before they use the result.
    EXPECT_EQ(table.GetTodayEvent(12, 24), nullptr);
}

}  // namespace
}  // namespace fluffin
