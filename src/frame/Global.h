#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/consts/Items.h"
#include "frame/consts/MiniGames.h"
#include "frame/consts/Pets.h"
#include "frame/consts/Player.h"
#include "frame/player/Lessons.h"
#include "frame/player/Purse.h"
#include "frame/save/IBinarySaveAble.h"
#include "platform/core/Math.h"
#include "platform/time/Clock.h"

namespace fluffin {

/// The player's state and the record of "Global.bin". Whoever needs its fields reads and writes them directly; code
/// that needs only the player's holdings or lessons goes through frame/player/Purse.h or Lessons.h instead, and is not
/// rebuilt for a new field. Its code lies in frame/player/, one file per topic.
class Global : public IBinarySaveAble {
public:
    /// The bits of `m_FirstTimeTutorialFlags`, under the names that the record's code has always used.
    static constexpr Lessons::eFlag HOMEMENU_TUTORIAL = Lessons::HOMEMENU_TUTORIAL;
    static constexpr Lessons::eFlag OSAMPO_TUTORIAL = Lessons::OSAMPO_TUTORIAL;
    static constexpr Lessons::eFlag FOOD_TUTORIAL = Lessons::FOOD_TUTORIAL;
    static constexpr Lessons::eFlag DRUG_TUTORIAL = Lessons::DRUG_TUTORIAL;
    static constexpr Lessons::eFlag TOYS_TUTORIAL = Lessons::TOYS_TUTORIAL;
    static constexpr Lessons::eFlag BATH_TUTORIAL = Lessons::BATH_TUTORIAL;
    static constexpr Lessons::eFlag NEW_OSAMPO_TUTORIAL = Lessons::NEW_OSAMPO_TUTORIAL;
    static constexpr Lessons::eFlag NEW_EAT_TUTORIAL = Lessons::NEW_EAT_TUTORIAL;
    static constexpr Lessons::eFlag GAMECENTER_TUTORIAL = Lessons::GAMECENTER_TUTORIAL;
    static constexpr Lessons::eFlag LAYOUT_TUTORIAL = Lessons::LAYOUT_TUTORIAL;
    static constexpr Lessons::eFlag FREE_PET_TICKET_1 = Lessons::FREE_PET_TICKET_1;
    static constexpr Lessons::eFlag FREE_PET_TICKET_2 = Lessons::FREE_PET_TICKET_2;
    static constexpr Lessons::eFlag GAMECENTER_FREE_2 = Lessons::GAMECENTER_FREE_2;
    static constexpr Lessons::eFlag SPOTTHEBREAK_TUTORIAL = Lessons::SPOTTHEBREAK_TUTORIAL;
    static constexpr Lessons::eFlag FRIEND_TUTORIAL = Lessons::FRIEND_TUTORIAL;

    /// Indexes `m_convenienceIntList`.
    enum class eConveniInt { eAdsDeriCount, eMax };

    static constexpr int kLineUpSize = 8;
    static constexpr int kSeriesSize = 6;
    static constexpr int kNoticeFlagCount = 300;

    static Global& GetInstance();

    /// Loads the file, once. From then on the day is checked every frame, and pausing or quitting saves.
    void Initialize();
    void i_SaveGlobalData();

    void FirstGameInit() override;
    /// A new game, but for the friend ID where the damaged file still gives a sane one.
    void ResetAfterDamage() override;
    /// For a new record beside a pet that is still there: the adoption is over, and the player holds what the first
    /// day gives, less the pet's price. The pet outranks a lost record.
    void RebuildAroundPet(int petPrice);
    void WriteBinary(BinaryWriter& writer) override;
    void ReadBinary(BinaryReader& reader, const FileHeader& header) override;

    /// The core of the record as one line of text, and back. A malformed text throws and changes nothing.
    std::string GetTakeOverString() const;
    void SetTakeOverString(std::string_view text);

    /// True once any of these lessons has been shown.
    bool IsFirstTimeTutorial(int flags) const { return (m_FirstTimeTutorialFlags & flags) != 0; }
    void SetFirstTimeTutotial(int flags) { m_FirstTimeTutorialFlags |= flags; }
    /// As in "5/3 09:07".
    std::string GetPlayStartDate() const;

    // Leads

    int TotalLife() const { return Life + AddLife; }
    int GetNormalLife() const { return Life; }

    /// As in frame/player/Purse.h, whose names came later.
    using Items = ItemCount;
    using Payment = fluffin::Payment;
    /// The one way to change the coins, leads and items: applies the payment and its record and saves the player at
    /// once, so that a quit or a kill at any moment after a reward is shown neither loses nor doubles it.
    void Pay(const Payment& payment);
    /// True while the player holds too many leads to earn one by stroking.
    bool CheckLifeLimitOver() const;

    /// Books a stroke lead if one is due. The caller adds the lead itself.
    bool StrokeRecoveryLife();
    /// Whether the pet should ask to be stroked for a lead.
    bool CheckStrokeRecoveryLife() const;
    /// In server time.
    DateTime NextTimedStrokeLead() const;
    /// The wait for the next stroke lead, as in "0:5:9".
    std::string GetNextStrokeTime() const;
    /// Makes a stroke lead due at once.
    void SetStaticStorokeTime();

    // Items

    int GetStepItemNum() const { return _stepitemnum; }
    /// The first step item to arrive also sets `m_isStepUpNow`.
    void SetStepItemNum(int count);

    /// `count` may be negative. A code outside the table changes nothing. Saves nothing: the game pays items
    /// through `Pay`.
    void AddItemNum(Consts::eItemTypes type, int code, int count);
    /// 0 for a code outside the table.
    int ItemOwnerShipNum(Consts::eItemTypes type, int code) const;

    // The day and its mini games

    void CheckNextDate();
    /// Completes the line-up to two games of each type or, if it is complete, exchanges one game of each type.
    void i_MiniGameReSelect2();
    /// Puts a game into the line-up in place of one of its type.
    void i_MiniGameStaticInsert(Consts::eMiniGameIDs id);
    void i_ResetTimingCheckWeeklyScore();
    /// Unlocks the games that this much growth has earned; true if any of them is new.
    bool MiniGameUnlockCalc(int growthStage, float growthPoints);

    int GetMinigameRankingScore(Consts::eMiniGameIDs id);
    void SetMostHighScore(Consts::eMiniGameIDs id, int score);
    int GetMinigameWeeklyScore(Consts::eMiniGameIDs id);
    void SetWeeklyScore(Consts::eMiniGameIDs id, int score);

    // Care presents and furniture

    void AddCarePoint(int points);
    /// The number of growth steps rewarded so far.
    int NowCarePointUpCount() const;
    /// Hands out the next present and queues a new one.
    void CarePresentDisplace();
    /// The present given `stepsBack` steps ago; 0 is the latest.
    Consts::eCarePresent GetPrevGetCarePresent(int stepsBack) const;

    /// Draws a piece and gives it to the player; `m_LOtteryFunitureHistory` tells which.
    void FunitureLottery();
    void CheatFunitureAdding(int piece);
    int GetFunitureOwnerNum() const;
    int GetFunitureNotOwnerNum() const;
    /// As in "3_4/6". Series count from 1.
    std::string GetFunitureSeriesHowMuch(int series) const;
    /// The campaign's code once its whole series is owned, else empty.
    std::string GetFunitureSecurityCode() const;

    // Presents that come once a day. A check is true while that day's has NOT been taken.

    void LoginBonusTimeSet(DateTime time);
    bool CheckTodayLoginBonusGet(DateTime time) const;
    void CarenderEventTimeSet(DateTime time);
    bool CheckTodayCarenderEventGet(DateTime time) const;
    void LoginDurationTimeSet(DateTime time);
    bool CheckTodayLoginDurationGet(DateTime time) const;
    void MonthbyMonthTimeSet(DateTime time) { LoginDurationTimeSet(time); }
    bool CheckTodayMonthbyMonthGet(DateTime time) const { return CheckTodayLoginDurationGet(time); }
    /// These two take a midnight.
    void RecordWheelGameTime(DateTime day);
    bool CheckWheelGamePlay(DateTime day) const;
    bool isLoginCompelete() const;

    int Coin = 0;
    int Life = 0;     ///< Leads from presents and stroking.
    int AddLife = 0;  ///< Leads that are spent after those.
    std::vector<int> FoodItems;
    std::vector<int> DrugItems;
    std::vector<int> ToysItems;
    std::vector<int> BathItems;
    int m_PetFreeTicket = 0;

    int m_StrokeLimitCount = 0;                  ///< Stroke leads that need no wait.
    int m_StrokeLimitTimerCount = 2;             ///< Timed stroke leads left today.
    DateTime m_StrokeLimitTimer = Clock::Now();  ///< The last stroke lead, in server time.
    bool m_isStrokeLesson = false;               ///< A stroke lead needs no server time. Not saved.

    int CarePoint = 0;
    bool m_isStepUpNow = false;                             ///< A step item arrived while none was held. Not saved.
    bool m_isFullChargeFlag = false;                        ///< A growth step is due and waits for a step item.
    std::vector<Consts::eCarePresent> m_CarePointList;      ///< The next ten presents.
    std::vector<Consts::eCarePresent> m_PrevCarePointList;  ///< The last seven, oldest first.

    std::vector<bool> m_FunitureOwnerList;
    std::vector<int> m_GetFunitureList;        ///< The pieces won, in order.
    std::vector<int> m_SettingFunitureID;      ///< The piece at each of the room's six places.
    int m_LOtteryFunitureHistory = -1;         ///< The piece drawn last in this run.
    int m_NowFunitureCampainSeriaesIndex = 0;  ///< From 1; downloaded, like the next two.
    int m_NowFunitureCampainPriorityEmissionsNum = 0;
    std::string m_NowFunitureCampainSeriaesCode;

    std::vector<Consts::eMiniGameIDs> m_EightGamesIDs;  ///< Today's line-up, ascending.
    int m_TodayMinigameCount = 0;
    DateTime m_MiniGameFreeStartTime;
    std::array<bool, kMiniGameCount> m_MiniGameHighScoreGet{};  ///< A new best in this run.
    std::string m_MiniGameScoreRankings;
    std::string m_MinigameWeeklyRanking;
    DateTime m_MinigameWeeklyStartTime;

    Consts::eTUTORIAL_FLAG m_TutrialFlag = Consts::eTUTORIAL_FLAG::eTUTORIAL_START;
    int m_FirstTimeTutorialFlags = 0;
    bool m_isNAMEINPUT_END = true;
    bool m_isTITLE_FIRST_PUSH = true;  ///< No analytics are sent before this is set.
    bool isBGMMuteFlg = false;
    bool isSFXMuteFlg = false;

    DateTime m_PlayStartDate = Clock::Now();
    DateTime m_LastLogInTime;       ///< The last day change seen.
    DateTime m_LastLoginCheckTime;  ///< The last check for a long absence.
    TimeSpan m_LoginSpan;           ///< From the last day change to this start.
    bool isTodayFirstLogIn = false;
    std::array<bool, 7> m_LoginCheck{};
    std::string m_LoginBonusMemory;
    std::string m_CarenderEventMemory;
    std::string m_MonthbyMonthLoginMemory;
    std::vector<DateTime> m_CampainWheelGameRecordTime;
    /// The day whose streak coins have been paid, and the length of the streak on that day. This record holds the
    /// truth of the streak: its own file is written after, and books at its next load what it lacks of these.
    DateTime m_StreakPaidDay;
    int m_StreakPaidRun = 0;
    int m_DairyTextIndex = 0;
    int m_SpecialItemWindowPrintCount = 0;
    bool m_isSpecialEventItemGet = false;

    bool isTodayInfomationNoPrint = false;
    std::array<bool, kNoticeFlagCount> isTodayInfomationNoPrintArray_Two{};  ///< By notice: not again today.
    std::vector<bool> m_UpdateInfomationFlagList;                            ///< By update notice: seen.
    std::vector<int> m_convenienceIntList = {0};

    std::string UniqueID;
    std::string m_FriendID;
    std::vector<std::string> m_FriendList;
    int m_VideoAdsBalanceCount = 0;  ///< Rewarded ads left.
    DateTime m_AdsSpaceTime;
    DateTime m_AdsSpaceTimeCutin;
    bool m_isReviewCheck = false;
    bool m_isReviewCheckSecond = false;
    bool m_isTodayReviews = false;
    DateTime m_RescueReview;

    // These have no part in play, but they have their places in the file.
    int Ruby = 0;
    bool isNoonStroke = false;
    bool isAfterNoonStroke = false;
    std::vector<bool> m_StrokeTimeComplete;
    std::vector<bool> m_IsUnLockMiniGame;
    std::vector<Consts::eMiniGameIDs> m_SelectedMiniGameID;
    std::vector<Consts::eMiniGameIDs> m_UnselectedMiniGameID;
    DateTime m_VideoAdsRecoveryTime;
    std::array<bool, 10> isTodayInfomationNoPrintArray{};
    bool m_isLoginBonusGet = false;
    bool m_isLoginBonusGetVerTwo = false;
    std::string m_TakeOverID;
    DateTime m_TakeOverIDSaveTime;
    DateTime m_UpdateTime;
    std::vector<bool> m_LoginDaysBonusGet;
    std::string m_LoginDurationMemory;

private:
    static DateTime LongAgo() { return {2010, 1, 1}; }

    void TransferFields(auto&& transfer, const FileHeader& header);
    void i_VersionUpGradeSaveData(APK_VERSION saved);
    void FitToTables();

    static std::vector<int> Global::*StockOf(Consts::eItemTypes type);
    bool isInStockTable(Consts::eItemTypes type, int code) const;
    void FitStocks();
    bool isStrokeLeadDue() const;

    void FillLineUp();
    void RenewLineUp();
    void CompleteLineUp();
    std::vector<Consts::eMiniGameIDs> GamesOutsideLineUp() const;
    void StartScoreWeek();

    void i_VersionTwoInitialize();
    void i_FunitureOwnerListUpdate();
    void CompletePresentQueue();
    void ForgetOldPresents();
    void CompletePlacedFurniture();
    Consts::eCarePresent i_LotterySupport(int queueNumber) const;
    int AnyUnownedPiece() const;
    std::vector<int> PriorityPieces() const;
    int OwnedInSeries(int series) const;

    int _stepitemnum = 0;
    bool isFirstInit = false;
};

}  // namespace fluffin
