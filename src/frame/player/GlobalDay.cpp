/*
 * Turns the record over to a new day or a new score week, and remembers on which days a present
 * was taken. `CheckNextDate` resets the daily state when a later date has come and then runs the
 * weekly check, which compares now with the stored start of the week. The day memories are texts
 * shared by paired set and check methods.
 */
#include <algorithm>

#include "frame/Global.h"
#include "frame/consts/ToInt.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace fluffin {
namespace {

constexpr int kTimedStrokeLeadsPerDay = 99;
constexpr int kDaysPerWeek = 7;

/// A memory is a text with one key and a comma for each day on which its present was taken.
std::string DayKey(DateTime time) {
    // The time of day is dropped, so two times on one date give the same key.
    return std::to_string(time.Date().ToBinary());
}

void Remember(std::string& memory, DateTime time) {
    memory += DayKey(time) + ',';
}

bool isUntaken(const std::string& memory, DateTime time) {
    return std::ranges::count(Strings::Split(memory, ','), DayKey(time)) == 0;
}

}  // namespace

void Global::CheckNextDate() {
    const DateTime now = Clock::Now();
    // Only a later date passes. With the clock set back, nothing resets until the date passes the
    // stored one.
    if (now.Date() <= m_LastLogInTime.Date()) return;

    m_LastLogInTime = now;
    m_StrokeTimeComplete.assign(m_StrokeTimeComplete.size(), false);
    m_StrokeLimitTimerCount = kTimedStrokeLeadsPerDay;
    i_MiniGameReSelect2();
    isTodayFirstLogIn = true;
    isTodayInfomationNoPrint = false;
    isTodayInfomationNoPrintArray.fill(false);
    isTodayInfomationNoPrintArray_Two.fill(false);
    m_TodayMinigameCount = 0;
    i_ResetTimingCheckWeeklyScore();
}

void Global::i_ResetTimingCheckWeeklyScore() {
    const DateTime now = Clock::Now();
    if (now < m_MinigameWeeklyStartTime) return;

    const int days = (now - m_MinigameWeeklyStartTime).Days();
    Log::Line("Span = {},now{}", days, now.ToString());
    // The week began at some hour of a Monday, so the next Monday may be less than seven whole days later.
    const bool isNextMonday = days == kDaysPerWeek - 1 && now.Weekday() == DayOfWeek::eMonday;
    if (days < kDaysPerWeek && !isNextMonday) return;

    StartScoreWeek();
    m_MinigameWeeklyRanking.clear();
}

void Global::StartScoreWeek() {
    const DateTime now = Clock::Now();
    // Adding a week before the remainder turns a negative difference such as -1 into 6, so the
    // start is not put in the future.
    const int daysSinceMonday = (ToInt(now.Weekday()) - ToInt(DayOfWeek::eMonday) + kDaysPerWeek) % kDaysPerWeek;
    m_MinigameWeeklyStartTime = now.AddDays(-daysSinceMonday);
}

void Global::LoginBonusTimeSet(DateTime time) {
    Remember(m_LoginBonusMemory, time);
}

bool Global::CheckTodayLoginBonusGet(DateTime time) const {
    return isUntaken(m_LoginBonusMemory, time);
}

void Global::CarenderEventTimeSet(DateTime time) {
    Remember(m_CarenderEventMemory, time);
}

bool Global::CheckTodayCarenderEventGet(DateTime time) const {
    return isUntaken(m_CarenderEventMemory, time);
}

void Global::LoginDurationTimeSet(DateTime time) {
    Remember(m_MonthbyMonthLoginMemory, time);
}

bool Global::CheckTodayLoginDurationGet(DateTime time) const {
    return isUntaken(m_MonthbyMonthLoginMemory, time);
}

void Global::RecordWheelGameTime(DateTime day) {
    m_CampainWheelGameRecordTime.push_back(day);
}

bool Global::CheckWheelGamePlay(DateTime day) const {
    // Whole values are compared, not dates, so both calls need the same time of day.
    return std::ranges::count(m_CampainWheelGameRecordTime, day) == 0;
}

bool Global::isLoginCompelete() const {
    return std::ranges::count(m_LoginCheck, false) == 0;
}

}  // namespace fluffin
