/*
 * Loads, saves and resets the one shared record of the player's state. Initialize fills it through
 * Save, runs the day check and then creates an object whose component repeats that check on each
 * update and saves on pause and on quit. A new game swaps in a fresh record and carries over a
 * fixed list of members; the reset after damage takes the same path but tries to keep the friend
 * ID. The Lessons functions work on the tutorial flags of the same record.
 */
#include "frame/Global.h"

#include <algorithm>

#include "frame/TimeManager.h"
#include "frame/consts/MiniGames.h"
#include "frame/consts/ToInt.h"
#include "frame/data/CommonPetData.h"
#include "frame/save/Save.h"
#include "platform/Host.h"
#include "platform/core/Guid.h"

namespace fluffin {
namespace {

constexpr int kUnsetYear = 1900;
constexpr int kTimedStrokeLeadsOnFirstDay = 12;
/// A friend ID is this many digits.
constexpr size_t kFriendIDLength = 10;

/// Passes the host's callbacks on to the player's state, which is a plain object.
class GlobalLifeCycle : public Component {
    void OnUpdate() override { Global::GetInstance().CheckNextDate(); }
    void OnQuit() override { Global::GetInstance().i_SaveGlobalData(); }
    void OnPause(bool isPaused) override {
        // A paused app may be ended by the system without OnQuit, so progress is written now.
        // Resuming saves nothing.
        if (isPaused) Global::GetInstance().i_SaveGlobalData();
    }
};

}  // namespace

Global& Global::GetInstance() {
    static Global instance;
    return instance;
}

void Global::Initialize() {
    // A second run would load the saved record over unsaved changes and add another
    // GlobalLifeCycle.
    if (isFirstInit) return;
    isFirstInit = true;

    Save::GetInstance().LoadGlobal(*this);
    // Needs the login time from the loaded record, so it comes after LoadGlobal.
    m_LoginSpan = Clock::Now() - m_LastLogInTime;
    CheckNextDate();
    Object::Create("Global")->Add<GlobalLifeCycle>();
}

void Global::i_SaveGlobalData() {
    // A start date in kUnsetYear means none has been recorded. The first save fills it in, and
    // later saves leave it alone.
    if (m_PlayStartDate.Year() == kUnsetYear) m_PlayStartDate = TimeManager::GetInstance().GetBestKnownTime();
    Save::GetInstance().WriteGlobal(*this);
}

void Global::FirstGameInit() {
    const CommonPetData& tables = CommonPetData::getInstance();
    const DateTime now = Clock::Now();

    // What is not named below starts as in a fresh record; a new game keeps these, and what is not saved.
    Global kept = std::move(*this);
    *this = Global();
    // Without this the fresh record would let Initialize run again.
    isFirstInit = kept.isFirstInit;
    Ruby = kept.Ruby;
    isNoonStroke = kept.isNoonStroke;
    isAfterNoonStroke = kept.isAfterNoonStroke;
    m_StrokeLimitTimer = kept.m_StrokeLimitTimer;
    isTodayInfomationNoPrintArray = kept.isTodayInfomationNoPrintArray;
    isTodayInfomationNoPrintArray_Two = kept.isTodayInfomationNoPrintArray_Two;
    m_TakeOverID = std::move(kept.m_TakeOverID);
    m_EightGamesIDs = std::move(kept.m_EightGamesIDs);
    m_isStrokeLesson = kept.m_isStrokeLesson;
    m_isStepUpNow = kept.m_isStepUpNow;
    m_LOtteryFunitureHistory = kept.m_LOtteryFunitureHistory;
    m_NowFunitureCampainSeriaesIndex = kept.m_NowFunitureCampainSeriaesIndex;
    m_NowFunitureCampainPriorityEmissionsNum = kept.m_NowFunitureCampainPriorityEmissionsNum;
    m_NowFunitureCampainSeriaesCode = std::move(kept.m_NowFunitureCampainSeriaesCode);
    m_MiniGameHighScoreGet = kept.m_MiniGameHighScoreGet;
    m_LoginSpan = kept.m_LoginSpan;
    isTodayFirstLogIn = kept.isTodayFirstLogIn;

    Life = 1;
    Coin = 1;
    FitStocks();
    UniqueID = Guid::NewText();
    m_isNAMEINPUT_END = false;
    m_isTITLE_FIRST_PUSH = false;
    m_LastLogInTime = now;
    m_LastLoginCheckTime = now;
    m_UpdateTime = now;
    m_TakeOverIDSaveTime = LongAgo();
    m_RescueReview = now.AddYears(2);

    m_IsUnLockMiniGame.resize(kMiniGameCount);
    MiniGameUnlockCalc(0, 0);
    const bool hasFestival = TimeManager::GetInstance().CheckOverDate(2015, 8, 11, false);
    // With the festival the loop adds IDs 0 to 14, otherwise 0 to 13.
    const int newest = ToInt(hasFestival ? Consts::eMiniGameIDs::eFestival : Consts::eMiniGameIDs::eExChange);
    for (int id = 0; id <= newest; ++id) m_UnselectedMiniGameID.push_back(static_cast<Consts::eMiniGameIDs>(id));
    i_MiniGameReSelect2();
    m_MiniGameFreeStartTime = now.AddYears(-2);
    StartScoreWeek();

    m_VideoAdsRecoveryTime = now;
    m_VideoAdsBalanceCount = tables.m_AdsDateChunk.GetStockNum(tables.m_AdsDateChunk.GetUseRewordType());
    m_AdsSpaceTime = now.AddYears(-10);
    m_AdsSpaceTimeCutin = LongAgo();

    m_StrokeTimeComplete.resize(tables.m_PetGlowData.m_Times.size());
    m_StrokeLimitCount = 1;
    m_StrokeLimitTimerCount = kTimedStrokeLeadsOnFirstDay;

    i_VersionTwoInitialize();
}

void Global::ResetAfterDamage() {
    // The player's account on the server, with their friends, goes by this ID.
    std::string friendID = std::move(m_FriendID);
    // Clears m_FriendID, which is not among the kept members, so the ID was moved out beforehand.
    FirstGameInit();
    // Damage may have reached the ID too. Only exactly ten digits pass: "0123456789" is restored,
    // while nine digits or a letter leave the fresh record's value.
    const bool isSane = friendID.size() == kFriendIDLength &&
                        std::ranges::all_of(friendID, [](char letter) { return letter >= '0' && letter <= '9'; });
    if (isSane) m_FriendID = std::move(friendID);
}

std::string Global::GetPlayStartDate() const {
    const DateTime start = m_PlayStartDate;
    // Only hours and minutes are padded, and the year is left out, as in "3/5 09:07".
    return fmt::format("{}/{} {:02}:{:02}", start.Month(), start.Day(), start.Hour(), start.Minute());
}

namespace Lessons {

bool AnyShown(int flags) {
    return Global::GetInstance().IsFirstTimeTutorial(flags);
}

bool AllShown(int flags) {
    // True only if every requested bit is set: with 2 stored, asking for 6 gives 2 and so false.
    // Asking for 0 gives true.
    return (Global::GetInstance().m_FirstTimeTutorialFlags & flags) == flags;
}

void MarkShown(int flags) {
    Global::GetInstance().SetFirstTimeTutotial(flags);
}

}  // namespace Lessons

}  // namespace fluffin
