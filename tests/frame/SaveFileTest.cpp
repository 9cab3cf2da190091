/*
 * Checks the saved form of a player byte by byte, together with the take-over text, version
 * comparison and the parser for text tables. Small helpers build a complete record by hand, split
 * into the groups that successive versions added, so a test can cut it, damage it or read it as
 * the work of an older version. Some tests go through Save and Storage, where a header with the
 * version stands before the record and the whole is sealed; others hand the bare record straight
 * to ReadBinary. The table tests at the end use neither player nor save file.
 */
#include <algorithm>
#include <fstream>

#include "PlayerFixture.h"
#include "Version.h"
#include "frame/TextParser.h"
#include "frame/consts/Items.h"
#include "frame/consts/MiniGames.h"
#include "frame/consts/Player.h"
#include "frame/consts/ToInt.h"
#include "frame/data/CommonPetData.h"
#include "frame/save/Save.h"
#include "platform/core/Resources.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/BinaryWriter.h"
#include "platform/files/Seal.h"

namespace fluffin {
namespace {

using namespace std::string_literals;
using enum Consts::eItemTypes;
using SaveFile = PlayerFixture;

constexpr const char* kPath = "SaveData/Global.bin";
// One byte for the length and then the version text. sizeof also counts the closing zero of the
// literal, hence the - 1: "3.0.11" gives 6.
const std::string kHeader = static_cast<char>(sizeof FLUFFIN_VERSION - 1) + std::string(FLUFFIN_VERSION);
// The s suffix keeps the zero byte. As a plain C string the text would end before it and kNo would
// be empty.
const std::string kYes = "\x01", kNo = "\x00"s;

// Lowest byte first: 260 in four bytes becomes 4, 1, 0, 0. The value is 64 bits wide, so size may
// be at most 8.
std::string LittleEndian(int64_t value, int size) {
    std::string bytes;
    for (int index = 0; index < size; ++index) bytes += static_cast<char>(value >> (8 * index));
    return bytes;
}
std::string Int(int value) {
    return LittleEndian(value, 4);
}
// The count goes first, as four bytes, so Ints({2, 3}) holds the numbers 2, 2, 3 in twelve bytes.
std::string Ints(const std::vector<int>& values) {
    std::string bytes = Int(static_cast<int>(values.size()));
    for (const int value : values) bytes += Int(value);
    return bytes;
}
/// A counted list whose last flag alone is set.
std::string Flags(size_t count) {
    // Needs a count of at least 1, since count - 1 would wrap around at zero.
    return Int(static_cast<int>(count)) + std::string(count - 1, '\0') + kYes;
}
// The length is a single byte, so this suits short texts only.
std::string Word(const std::string& text) {
    return static_cast<char>(text.size()) + text;
}
/// The midnight of a day in January 2020.
std::string January(int day) {
    // A tick is 100 nanoseconds and a day has 864,000,000,000 of them. Day 1 adds nothing to the
    // constant, which is 1 January itself.
    return LittleEndian(637'134'336'000'000'000 + (day - 1) * 864'000'000'000, 8);
}
std::string Stock(Consts::eItemTypes type, int firstCount) {
    // As long as the loaded table, so the record stays right when rows are added to it.
    std::vector<int> counts(CommonPetData::getInstance().Items(type).Count());
    counts[0] = firstCount;
    return Ints(counts);
}

/// A whole record, in the groups in which the versions added to it.
std::vector<std::string> Groups() {
    // The marked numbers rise from 1 to 21 and the dates from 1 to 14 January in the order of the
    // record, so a field read from the wrong place shows a neighbour's value. A new field belongs
    // in a group of its own at the end, because the place of a group tells which versions have it.
    const CommonPetData& tables = CommonPetData::getInstance();
    return {
        Int(1) + Int(2) + Int(3) + Int(4) + January(1) + kYes + kNo + kYes + kNo + Stock(eFOOD, 5) + Stock(eDRUG, 6) +
            Stock(eTOYS, 7) + Stock(eBATH, 8) + Int(2) + Int(9) + Flags(24) + Ints({1}) + Ints({2, 3}) + January(2) +
            Int(10) + Flags(tables.m_PetGlowData.m_Times.size()) + Word("unique") + Int(3),
        kYes + January(3),
        Int(11) + January(4),
        kYes + std::string(9, '\0'),
        January(5),
        kNo + kYes + std::string(5, '\0'),
        kYes,
        kNo,
        Word("over") + January(6),
        January(7),
        January(8) + kYes + kNo,
        Ints({0, 1, 2, 3, 4, 5, 6, 7}),
        Word("12,"),
        Word("bonus,"),
        Flags(2),
        Ints({13}),
        kYes,
        kNo,
        Int(14) + Int(15) + kYes + Ints({6, 1, 2, 3, 4, 11}) + Ints({1, 0, 0, 0, 1, 0, 0, 0, 1, 0}) + Ints({0, 1}) +
            Flags(tables.m_FurnitureData.GetFunitureCount()) + Word("event,") + Flags(3) + Ints({11, 6}) +
            Word("month,") + Word("days,") + Int(16) + January(9) + Int(17) + January(10) + January(11) + Word("18,") +
            January(12) + Int(19) + kYes + std::string(299, '\0') + kYes + Int(1) + January(13) + kNo + kYes +
            Word("0123456789") + Int(2) + Word("ann") + Word("bob") + Int(20) + January(14) + Int(21),
    };
}

std::string Record(size_t groupCount = 19) {
    std::string bytes;
    for (const std::string& group : Groups()) {
        // Compares before it counts down: Record(2) adds two groups and stops at the third, and
        // the default of 19 takes them all.
        if (groupCount-- == 0) break;
        bytes += group;
    }
    return bytes;
}

// Reads a record without its header, as if the given version had written it.
Global Read(const std::string& bytes, const std::string& version = FLUFFIN_VERSION) {
    BinaryReader reader(bytes);
    Global player;
    player.ReadBinary(reader, FileHeader(version, FLUFFIN_VERSION));
    return player;
}

void ExpectPlayable(const Global& player) {
    EXPECT_NO_THROW(player.GetPrevGetCarePresent(0));
    // A longer stock keeps the counts of rows that the table lacks.
    EXPECT_GE(std::ssize(player.FoodItems), CommonPetData::getInstance().Items(eFOOD).Count());
    EXPECT_EQ(player.m_CarePointList.size(), 10u);
    EXPECT_EQ(player.m_SettingFunitureID.size(), 6u);
    EXPECT_EQ(player.m_EightGamesIDs.size(), 8u);
    // The cast turns a negative piece into a huge number, so this one comparison checks both ends
    // of the range.
    for (const int piece : player.m_SettingFunitureID)
        EXPECT_LT(static_cast<size_t>(piece), player.m_FunitureOwnerList.size());
    for (const auto id : player.m_EightGamesIDs) EXPECT_TRUE(ToInt(id) >= 0 && ToInt(id) < kMiniGameCount);
}

TEST_F(SaveFile, EveryFieldHasItsPlaceAndIsWrittenBackByteForByte) {
    // Bytes after the end of the record must be ignored.
    Storage::Write(kPath, Seal::Sealed(kHeader + Record() + "left over from a longer file"));
    Global read;
    Save::GetInstance().LoadGlobal(read);

    // The empty braces stand for game number 0, whose scores are the 12 and the 18 at the start of
    // their lists.
    EXPECT_EQ((std::vector{read.Ruby,
                           read.Life,
                           read.AddLife,
                           read.Coin,
                           read.FoodItems[0],
                           read.DrugItems[0],
                           read.ToysItems[0],
                           read.BathItems[0],
                           read.m_FirstTimeTutorialFlags,
                           read.m_VideoAdsBalanceCount,
                           read.m_StrokeLimitTimerCount,
                           read.GetMinigameRankingScore({}),
                           read.m_convenienceIntList[0],
                           read.CarePoint,
                           read.GetStepItemNum(),
                           read.m_TodayMinigameCount,
                           read.m_PetFreeTicket,
                           read.GetMinigameWeeklyScore({}),
                           read.m_SpecialItemWindowPrintCount,
                           read.m_DairyTextIndex,
                           read.m_StreakPaidRun}),
              (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
    int day = 0;
    for (const DateTime date :
         {read.m_LastLogInTime, read.m_VideoAdsRecoveryTime, read.m_PlayStartDate, read.m_StrokeLimitTimer,
          read.m_AdsSpaceTime, read.m_TakeOverIDSaveTime, read.m_UpdateTime, read.m_AdsSpaceTimeCutin,
          read.m_RescueReview, read.m_MiniGameFreeStartTime, read.m_LastLoginCheckTime, read.m_MinigameWeeklyStartTime,
          read.m_CampainWheelGameRecordTime.at(0), read.m_StreakPaidDay}) {
        EXPECT_EQ(date, DateTime(2020, 1, ++day));
    }
    EXPECT_EQ((std::vector{read.UniqueID, read.m_LoginBonusMemory, read.m_CarenderEventMemory,
                           read.m_MonthbyMonthLoginMemory, read.m_FriendID, read.m_FriendList.at(1)}),
              (std::vector{"unique"s, "bonus,"s, "event,"s, "month,"s, "0123456789"s, "bob"s}));
    EXPECT_TRUE(read.isBGMMuteFlg && read.m_isReviewCheck && read.m_isReviewCheckSecond && read.m_isTITLE_FIRST_PUSH);
    EXPECT_FALSE(read.isSFXMuteFlg || read.m_isTodayReviews || read.m_isNAMEINPUT_END);

    // Writing the record back also covers the fields that are not compared above: one lost, moved
    // or altered would change the bytes.
    Global unchanged = Read(Record());
    Save::GetInstance().WriteGlobal(unchanged);
    EXPECT_EQ(Storage::Read(kPath), Seal::Sealed(kHeader + Record()));
}

TEST_F(SaveFile, AnOldFileIsReadAsFarAsItsVersionWrote) {
    // Each version with the number of groups it wrote. Where a number stands twice, as for 1.0.4
    // and 1.0.7, the versions between them added nothing.
    const std::pair<const char*, size_t> versions[] = {
        {"1.0.0", 1},   {"1.0.3", 2},   {"1.0.4", 3},   {"1.0.7", 3},   {"1.0.8", 4},  {"1.0.10", 4},
        {"1.0.11", 5},  {"1.0.12", 6},  {"1.0.15", 7},  {"1.0.16", 8},  {"1.0.22", 8}, {"1.0.24", 10},
        {"1.0.26", 11}, {"1.0.34", 12}, {"1.0.35", 13}, {"1.0.36", 14}, {"2.0.1", 15}, {"2.0.2", 16},
        {"2.0.7", 16},  {"2.0.9", 17},  {"2.0.10", 18}, {"3.0.0", 19},
    };
    for (const auto& [version, groups] : versions) {
        SCOPED_TRACE(version);
        // The extra byte must be left over even when the whole record is read, so a read that goes
        // one byte too far shows up in the count.
        BinaryReader reader(Record() + "?");
        Global read;
        read.ReadBinary(reader, FileHeader(version, FLUFFIN_VERSION));
        EXPECT_EQ(Record().size() + 1 - reader.Remaining(), Record(groups).size());
        // Files with up to 15 groups, here up to 2.0.1, still have this tutorial before them.
        EXPECT_EQ(read.IsFirstTimeTutorial(Global::NEW_EAT_TUTORIAL), groups <= 15);
        // Holds even for 3.0.0, where the record is read to its end, while the same bytes read as
        // the current version turn this flag on.
        EXPECT_FALSE(read.m_isReviewCheckSecond);
        ExpectPlayable(read);
    }

    // From here on the fields are in the file, but older versions have their value replaced. Each
    // pair stands on both sides of a limit: 3.0.4 loses the saved 2020 date and 3.0.5 keeps it.
    // The new week start is the Monday before the fixture's frozen Wednesday, at the same hour.
    EXPECT_EQ(Read(Record(), "3.0.4").m_RescueReview.Year(), 2025);
    EXPECT_EQ(Read(Record(), "3.0.5").m_RescueReview.Year(), 2020);
    EXPECT_EQ(Read(Record(), "3.0.7").m_MinigameWeeklyStartTime, DateTime(2026, 5, 4, 9));
    EXPECT_EQ(Read(Record(), "3.0.8").m_MinigameWeeklyStartTime.Year(), 2020);
    EXPECT_EQ(Read(Record(), "3.0.10").m_SpecialItemWindowPrintCount, 0);
    EXPECT_EQ(Read(Record(), "3.0.11").m_SpecialItemWindowPrintCount, 19);
}

TEST_F(SaveFile, ACutOrDamagedRecordKeepsWhatItHasAndStaysPlayable) {
    const std::string whole = Record();
    // Four numbers of four bytes each, the last of them Coin. Changes begin behind them, so Coin
    // has to be 4 in each case.
    constexpr size_t kAfterCoins = 16;
    // Stops at the first position that fails, as thousands more would only repeat it.
    for (size_t position = kAfterCoins; position < whole.size() && !HasFailure(); ++position) {
        SCOPED_TRACE(position);
        std::string damaged = whole;
        // In the top byte of a count this makes a huge number: 24 becomes 2,130,706,456. Such a
        // count must be refused before anything is reserved for it. In other places it gives game
        // numbers and pieces that do not exist.
        damaged[position] = '\x7f';
        for (const std::string& bytes : {whole.substr(0, position), damaged}) {
            const Global read = Read(bytes);
            EXPECT_EQ(read.Coin, 4);
            ExpectPlayable(read);
        }
    }
    EXPECT_EQ(Read(whole.substr(0, kAfterCoins)).m_TutrialFlag, Consts::eTUTORIAL_FLAG::eTUTORIAL_START);
}

TEST_F(SaveFile, AnUnreadableFileIsSetAsideAndTheGameStartsAnew) {
    int count = 0;
    // Versions with two parts or with a part over 255 are refused, as is a header that promises
    // six characters and has three.
    for (const std::string& bytes : {Word("2.0") + Record(), Word("3.0.256") + Record(), "\x06"s + "3.0", ""s}) {
        Storage::Write(kPath, Seal::Sealed(bytes));
        // An amount that no new game has, so a load that left the player as it was would be
        // noticed.
        player.Coin = 500;
        Save::GetInstance().LoadGlobal(player);

        EXPECT_EQ(player.Coin, 1);
        EXPECT_TRUE(Storage::Read(kPath).value().starts_with(kHeader));
        ++count;
        // Copies are numbered from the second on: ".damaged", then ".damaged2" and ".damaged3". An
        // earlier copy is not overwritten.
        EXPECT_EQ(Storage::Read(kPath + ".damaged"s + (count > 1 ? std::to_string(count) : "")), Seal::Sealed(bytes));
    }
}

TEST_F(SaveFile, TheTakeOverTextCarriesTheCoreAndABadOneChangesNothing) {
    const std::string text = Read(Record()).GetTakeOverString();
    // The text has to be checked to its end before the first field is set, or half of it would
    // leave a mixed player.
    EXPECT_THROW(player.SetTakeOverString(text.substr(0, text.size() / 2)), std::runtime_error);
    EXPECT_EQ(player.Coin, 1);

    player.SetTakeOverString(text);
    // After the version come UniqueID, Life, AddLife and Coin. Ruby, which is 1 in the record, is
    // not among these.
    EXPECT_TRUE(text.starts_with(FLUFFIN_VERSION ",unique,2,3,4,"));
    EXPECT_EQ(player.GetTakeOverString(), text);
}

TEST(Version, ComparesPartByPart) {
    const auto v = APK_VERSION::Parse;
    EXPECT_TRUE(v("3.0.4") < v("3.0.5") && v("2.9.9") < v("3.0.0") && v("3.0.8") >= v("3.0.8") &&
                v("1.0.30") < v("2.0.7"));
    EXPECT_FALSE(v("3.1.0") < v("3.0.5") || v("2.0.5") < v("2.1.0") || v("4.0.0") >= v("3.0.8") ||
                 v("1.0.30") <= v("2.0.7"));
}

TEST(Tables, NumbersMayBePaddedButMustFit) {
    // Only the line feed ends a row, so the carriage return stays in the last column. 1.5e1 is 15.
    TextParser::TextAssist rows(" 7,+1.5e1,TRUE,text\r\n,70000,1x\n");
    TextParser::LineAccesser good = rows.ReadLine().value();
    EXPECT_EQ(good.ReadColumnInt32(), 7);
    EXPECT_EQ(good.ReadColumnFloat32(), 15);
    EXPECT_TRUE(good.ReadColumnBoolean());
    EXPECT_EQ(good.ReadColumnString(), "text\r");

    TextParser::LineAccesser bad = rows.ReadLine().value();
    // An empty column, 70000, which is over the 32767 of 16 bits, and a number with a letter
    // behind it. The <= adds one read past the last column, which must throw too.
    for (int column = 0; column <= bad.ColumnCount(); ++column) EXPECT_THROW(bad.ReadColumnInt16(), std::runtime_error);
    // The line feed at the end opens one more row, with a single column, before the rows run out.
    EXPECT_EQ(rows.ReadLine().value().ColumnCount(), 1);
    EXPECT_FALSE(rows.ReadLine());
}

TEST(Tables, AFileOverTheCapIsRefusedUnreadAsAMissingOne) {
    struct Table : TextParser::IParseAble {
        void Parse(std::string_view text) override { parsed = text; }
        // A start value that differs from any text passed in, so a Parse that was never called can
        // be told apart.
        std::string parsed = "unparsed";
    } table;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("fluffin-{}", getpid());
    std::filesystem::create_directories(folder / "Huge");
    std::ofstream(folder / "Huge/Table.txt") << "a,b\n";
    Resources::AddRoot(folder);
    TextParser::LoadAndParseData("Huge/Table", table);
    EXPECT_EQ(table.parsed, "a,b\n");

    // One byte over the cap, the smallest size that is refused. The table is still parsed, with
    // the text a missing file would give.
    std::filesystem::resize_file(folder / "Huge/Table.txt", TextParser::kMostTableBytes + 1);
    TextParser::LoadAndParseData("Huge/Table", table);
    EXPECT_EQ(table.parsed, "");
    std::filesystem::remove_all(folder);
}

TEST(Tables, ANumberHasOneSignAndIsFinite) {
    // A parser that drops a leading plus and passes on the rest would take "+-5" for -5. 1e39 is
    // finite but over the largest 32-bit float, about 3.4e38.
    TextParser::TextAssist rows("+-5,-+5,++5\n+-5,nan,inf,-Infinity,1e39\n-2.5e-1,+.5");
    TextParser::LineAccesser integers = rows.ReadLine().value();
    for (int column = 0; column < integers.ColumnCount(); ++column) {
        EXPECT_THROW(integers.ReadColumnInt32(), std::runtime_error) << "column " << column;
    }
    TextParser::LineAccesser floats = rows.ReadLine().value();
    for (int column = 0; column < floats.ColumnCount(); ++column) {
        EXPECT_THROW(floats.ReadColumnFloat32(), std::runtime_error) << "column " << column;
    }
    TextParser::LineAccesser good = rows.ReadLine().value();
    // Both values are exact in binary, so they can be compared without a tolerance.
    EXPECT_EQ(good.ReadColumnFloat32(), -0.25f);
    EXPECT_EQ(good.ReadColumnFloat64(), 0.5);
}

}  // namespace
}  // namespace fluffin
