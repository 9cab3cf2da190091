/*
 * Writes the player's record to a binary file, reads it back and mends it, and also carries a
 * smaller part of it as comma-separated text. `TransferFields` holds the one list of fields, and
 * the object passed to it decides whether they are written or read. After reading, `ReadBinary`
 * brings old files up to date and fits the lists to the current tables. The order of the fields is
 * the format itself, so a field moved, removed or retyped makes existing files read wrongly from
 * there on.
 */
#include <algorithm>

#include "frame/AudioManager.h"
#include "frame/Global.h"
#include "frame/NativePlugin.h"
#include "frame/TextParser.h"
#include "frame/consts/Items.h"
#include "frame/consts/MiniGames.h"
#include "frame/consts/Player.h"
#include "frame/consts/ToInt.h"
#include "frame/data/CommonPetData.h"
#include "frame/data/rewards/PlayerBeginDate.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/BinaryWriter.h"

namespace fluffin {
namespace {

constexpr int kMostStrokeLeadsAtOnce = 3;

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// Writes fields by their types. A list is preceded by its count; an array is not.
class FieldWriter {
public:
    explicit FieldWriter(BinaryWriter& writer) : m_Writer(writer) {}

    // The comma fold runs from left to right, so the order of the arguments is the order in the
    // file.
    void operator()(const auto&... fields) { (Write(fields), ...); }

private:
    void Write(bool value) { m_Writer.WriteBool(value); }
    void Write(int value) { m_Writer.WriteInt32(value); }
    void Write(Enumeration auto value) { Write(ToInt(value)); }
    void Write(const std::string& text) { m_Writer.WriteString(text); }
    void Write(DateTime time) { m_Writer.WriteDateTime(time); }

    // With no count in the file, a change of `Size` would shift everything that follows in
    // existing files.
    template <std::size_t Size>
    void Write(const std::array<bool, Size>& flags) {
        for (const bool flag : flags) Write(flag);
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        Write(static_cast<int>(list.size()));
        for (const T& entry : list) Write(entry);
    }

    BinaryWriter& m_Writer;
};

/// Reads what `FieldWriter` wrote and never fails: what is missing reads as 0, false or empty.
class FieldReader {
public:
    explicit FieldReader(BinaryReader& reader) : m_Reader(reader) {}

    void operator()(auto&... fields) { (Read(fields), ...); }

private:
    // Turns an exception from the reader into a default value, so that a short file still lets the
    // remaining fields be filled.
    template <class T>
    T SafeRead(T (BinaryReader::*read)()) {
        try {
            return (m_Reader.*read)();
        } catch (const std::exception&) {
            Log::Line("-BinaryRead- failed");
            return {};
        }
    }

    void Read(bool& value) { value = SafeRead(&BinaryReader::ReadBool); }
    void Read(int& value) { value = SafeRead(&BinaryReader::ReadInt32); }
    void Read(std::string& text) { text = SafeRead(&BinaryReader::ReadString); }
    void Read(DateTime& time) { time = SafeRead(&BinaryReader::ReadDateTime); }

    template <Enumeration T>
    void Read(T& value) {
        // The number isn't checked against the enumerators; `CompleteLineUp` and
        // `CompletePresentQueue` later drop unknown ones from their lists.
        value = static_cast<T>(SafeRead(&BinaryReader::ReadInt32));
    }

    template <std::size_t Size>
    void Read(std::array<bool, Size>& flags) {
        for (bool& flag : flags) Read(flag);
    }

    template <class T>
    void Read(std::vector<T>& list) {
        list.clear();
        // A damaged count can be huge or negative. The end of the data stops the first, and the
        // second gives an empty list.
        for (int left = SafeRead(&BinaryReader::ReadInt32); left > 0 && !m_Reader.isEnd(); --left) {
            // Read into a local because an element of a vector of bool can't be bound to a
            // `bool&`.
            T entry{};
            Read(entry);
            list.push_back(std::move(entry));
        }
    }

    BinaryReader& m_Reader;
};

}  // namespace

/// The layout of the file, for writing and reading alike. Each version added to the end, so an old file stops early.
void Global::TransferFields(auto&& transfer, const FileHeader& header) {
    const APK_VERSION saved = header.SavedVersion;

    transfer(Ruby, Life, AddLife, Coin, m_LastLogInTime, isNoonStroke, isAfterNoonStroke, isBGMMuteFlg, isSFXMuteFlg);
    transfer(FoodItems, DrugItems, ToysItems, BathItems, m_TutrialFlag, m_FirstTimeTutorialFlags);
    transfer(m_IsUnLockMiniGame, m_SelectedMiniGameID, m_UnselectedMiniGameID);
    transfer(m_VideoAdsRecoveryTime, m_VideoAdsBalanceCount, m_StrokeTimeComplete, UniqueID, m_StrokeLimitCount);
    if (header.SavedVersionName == "1.0.0") return;
    transfer(isTodayInfomationNoPrint, m_PlayStartDate);
    // A test with `<=` names the last version without the fields below it, one with `<` the first
    // version with them. A file from 1.0.11 is read up to `m_AdsSpaceTime` and returns at the next
    // test, before `m_LoginCheck`.
    if (saved <= APK_VERSION{1, 0, 3}) return;
    transfer(m_StrokeLimitTimerCount, m_StrokeLimitTimer);
    if (saved <= APK_VERSION{1, 0, 7}) return;
    transfer(isTodayInfomationNoPrintArray);
    if (saved <= APK_VERSION{1, 0, 10}) return;
    transfer(m_AdsSpaceTime);
    if (saved <= APK_VERSION{1, 0, 11}) return;
    transfer(m_LoginCheck);
    if (saved <= APK_VERSION{1, 0, 12}) return;
    transfer(m_isLoginBonusGet);
    if (saved <= APK_VERSION{1, 0, 15}) return;
    transfer(m_isLoginBonusGetVerTwo);
    if (saved <= APK_VERSION{1, 0, 22}) return;
    transfer(m_TakeOverID, m_TakeOverIDSaveTime, m_UpdateTime);
    if (saved <= APK_VERSION{1, 0, 24}) return;
    transfer(m_AdsSpaceTimeCutin, m_isReviewCheck, m_isTodayReviews);
    if (saved <= APK_VERSION{1, 0, 26}) return;
    transfer(m_EightGamesIDs);
    if (saved <= APK_VERSION{1, 0, 34}) return;
    transfer(m_MiniGameScoreRankings);
    if (saved <= APK_VERSION{1, 0, 35}) return;
    transfer(m_LoginBonusMemory);
    if (saved < APK_VERSION{2, 0, 0}) return;
    transfer(m_UpdateInfomationFlagList);
    if (saved < APK_VERSION{2, 0, 2}) return;
    transfer(m_convenienceIntList);
    if (saved <= APK_VERSION{2, 0, 7}) return;
    transfer(m_isReviewCheckSecond);
    if (saved < APK_VERSION{2, 0, 10}) return;
    // Holds a place in the layout: false is written, and what is read is dropped. Without it the
    // fields from 3.0.0 on would be read from the wrong place.
    bool reserved = false;
    transfer(reserved);
    if (saved < APK_VERSION{3, 0, 0}) return;
    transfer(CarePoint, _stepitemnum, m_isFullChargeFlag, m_SettingFunitureID, m_CarePointList, m_PrevCarePointList);
    transfer(m_FunitureOwnerList, m_CarenderEventMemory, m_LoginDaysBonusGet, m_GetFunitureList);
    transfer(m_MonthbyMonthLoginMemory, m_LoginDurationMemory, m_TodayMinigameCount, m_RescueReview, m_PetFreeTicket);
    transfer(m_MiniGameFreeStartTime, m_LastLoginCheckTime, m_MinigameWeeklyRanking, m_MinigameWeeklyStartTime);
    transfer(m_SpecialItemWindowPrintCount, m_isSpecialEventItemGet, isTodayInfomationNoPrintArray_Two);
    transfer(m_CampainWheelGameRecordTime, m_isNAMEINPUT_END, m_isTITLE_FIRST_PUSH);
    transfer(m_FriendID, m_FriendList, m_DairyTextIndex);
    // Added within 3.0.48: older files end before it.
    transfer(m_StreakPaidDay, m_StreakPaidRun);
}

void Global::WriteBinary(BinaryWriter& writer) {
    // The running version stands in for the saved one too, so the version tests pick the layout of
    // the current app.
    TransferFields(FieldWriter(writer), FileHeader(NativePlugin::GetVersionName(), NativePlugin::GetVersionName()));
}

void Global::ReadBinary(BinaryReader& reader, const FileHeader& header) {
    // Defaults go in before the transfer, because a field that the file is too old to hold isn't
    // touched by it.
    m_AdsSpaceTime = Clock::Now().AddYears(-10);
    m_AdsSpaceTimeCutin = m_AdsSpaceTime;
    m_TakeOverIDSaveTime = LongAgo();
    // The fields reset here joined the layout in 3.0.0, so an older file would leave them as they
    // were.
    if (header.SavedVersion < APK_VERSION{3, 0, 0}) i_VersionTwoInitialize();

    TransferFields(FieldReader(reader), header);
    // Must follow the transfer, which would overwrite the values set here.
    i_VersionUpGradeSaveData(header.SavedVersion);
    FitToTables();

    if (header.isChangedAppVersion()) m_isReviewCheckSecond = false;
    AudioManager::GetInstance().SetMuteBGM(isBGMMuteFlg);
    AudioManager::GetInstance().SetMuteSE(isSFXMuteFlg);
    // A tutorial that was left half-way starts over.
    if (m_TutrialFlag != Consts::eTUTORIAL_FLAG::eTUTORIAL_TUTORIAL_END) {
        m_TutrialFlag = Consts::eTUTORIAL_FLAG::eTUTORIAL_START;
    }
}

void Global::i_VersionUpGradeSaveData(APK_VERSION saved) {
    if (saved < APK_VERSION{2, 0, 2}) {
        Log::Line(saved.ToString());
        SetFirstTimeTutotial(NEW_OSAMPO_TUTORIAL | NEW_EAT_TUTORIAL | GAMECENTER_TUTORIAL);
    }
    // What follows mends files from 3.0.0 on. One from 3.0.6 gets a new check time, score week and
    // window count, but keeps its `m_RescueReview`.
    if (saved < APK_VERSION{3, 0, 0}) return;

    if (saved < APK_VERSION{3, 0, 5}) m_RescueReview = Clock::Now().AddYears(-1);
    if (saved < APK_VERSION{3, 0, 8}) {
        m_LastLoginCheckTime = Clock::Now();
        StartScoreWeek();
    }
    if (saved < APK_VERSION{3, 0, 11}) m_SpecialItemWindowPrintCount = 0;
}

/// An old, cut or damaged file may hold too little, too much or ids that no table has.
void Global::FitToTables() {
    FitStocks();
    m_IsUnLockMiniGame.resize(kMiniGameCount);
    m_StrokeTimeComplete.resize(CommonPetData::getInstance().m_PetGlowData.m_Times.size());
    m_convenienceIntList.resize(ToInt(eConveniInt::eMax));
    m_StrokeLimitCount = std::clamp(m_StrokeLimitCount, 0, kMostStrokeLeadsAtOnce);
    CompleteLineUp();
    // Has to come before the present queue, whose draws count the pieces not yet owned.
    i_FunitureOwnerListUpdate();
    CompletePlacedFurniture();
    CompletePresentQueue();
}

void Global::RebuildAroundPet(int petPrice) {
    using enum Consts::eItemTypes;
    const PlayerBeginDate purse = PlayerBeginDate::Load();
    // A pet dearer than the starting purse leaves 0 coins, not a debt: 1000 less 1200 gives 0.
    Coin = std::max(purse.BeginCoin - petPrice, 0);
    Life = purse.BeginLead;
    for (const Consts::eItemTypes type : {eFOOD, eTOYS, eDRUG, eBATH}) {
        const ItemTable& items = CommonPetData::getInstance().Items(type);
        // `AddItemNum` adds to the count that is there and skips codes beyond the stock, so this
        // builds on stocks that are sized and empty.
        for (int code = 0; code < items.Count(); ++code) AddItemNum(type, code, items.At(code).m_BeginnigItem);
    }
    // Any other value would make `ReadBinary` start the tutorial again at the next load.
    m_TutrialFlag = Consts::eTUTORIAL_FLAG::eTUTORIAL_TUTORIAL_END;
    m_isNAMEINPUT_END = m_isTITLE_FIRST_PUSH = true;
    Log::Warning("The player's record is made anew around the pet");
    i_SaveGlobalData();
}

// Eight fixed columns, then each stock as its length and its counts: a food stock of 3 and 0 adds
// `,2,3,0`. `SetTakeOverString` reads the columns in this same order.
std::string Global::GetTakeOverString() const {
    std::string text = fmt::format("{},{},{},{},{},{},{},{}", NativePlugin::GetVersionName(), UniqueID, Life, AddLife,
                                   Coin, m_PlayStartDate.ToBinary(), ToInt(m_TutrialFlag), m_FirstTimeTutorialFlags);
    for (const std::vector<int>* stock : {&FoodItems, &DrugItems, &ToysItems, &BathItems}) {
        text += fmt::format(",{}", stock->size());
        for (const int count : *stock) text += fmt::format(",{}", count);
    }
    return text;
}

void Global::SetTakeOverString(std::string_view text) {
    TextParser::LineAccesser fields(Strings::Split(text, ','));
    // Works on a copy: fields that the text doesn't carry keep their values, and an exception
    // half-way leaves the record as it was.
    Global taken = *this;
    fields.ReadColumnString();  // the version name
    taken.UniqueID = fields.ReadColumnString();
    taken.Life = fields.ReadColumnInt32();
    taken.AddLife = fields.ReadColumnInt32();
    taken.Coin = fields.ReadColumnInt32();
    taken.m_PlayStartDate = DateTime::FromBinary(fields.ReadColumnInt64());
    taken.m_TutrialFlag = static_cast<Consts::eTUTORIAL_FLAG>(fields.ReadColumnInt32());
    taken.m_FirstTimeTutorialFlags = fields.ReadColumnInt32();
    for (std::vector<int>* stock : {&taken.FoodItems, &taken.DrugItems, &taken.ToysItems, &taken.BathItems}) {
        stock->clear();
        for (int left = fields.ReadColumnInt32(); left > 0; --left) stock->push_back(fields.ReadColumnInt32());
    }
    taken.FitStocks();
    *this = std::move(taken);
}

}  // namespace fluffin
