/*
 * Moves coins, leads and items in and out of the player's record, and rations the leads earned by
 * stroking the pet. `Pay` applies a whole payment and saves once at the end. The stroking methods
 * share two allowances and one time stamp, which decide whether a lead is due and how long the
 * wait is. The `Purse` functions pass plain calls on to the one `Global` instance.
 */
#include "frame/Global.h"
#include "frame/TimeManager.h"
#include "frame/consts/Items.h"
#include "frame/consts/ToInt.h"
#include "frame/data/CommonPetData.h"
#include "platform/core/Log.h"

namespace fluffin {
namespace {

/// With more leads than the first, stroking earns none; with more than the second, the pet stops asking for it.
constexpr int kMostLeadsToEarnOne = 4;
constexpr int kMostLeadsToBeAsked = 2;

constexpr const char* kNoWait = "00:00:00";

DateTime ServerNow() {
    return TimeManager::GetInstance().GetLagMixTime();
}

std::string FormatWait(TimeSpan wait) {
    return fmt::format("{}:{}:{}", wait.Hours(), wait.Minutes(), wait.Seconds());
}

}  // namespace

void Global::Pay(const Payment& payment) {
    Coin += payment.coins;
    if (payment.leads >= 0) Life += payment.leads;
    // Leads to be spent come out of `Life` until it reaches 0 and then out of `AddLife`. With
    // `Life` 2, `AddLife` 5 and -3 leads, they end at 0 and 4.
    for (int spent = 0; spent > payment.leads; --spent) --(Life > 0 ? Life : AddLife);
    for (const Items& items : payment.items) AddItemNum(items.type, items.code, items.count);
    // Runs before the save, so that what it changes in the record is written together with the
    // payment.
    if (payment.record) payment.record(*this);
    i_SaveGlobalData();
}

bool Global::CheckLifeLimitOver() const {
    return Life > kMostLeadsToEarnOne;
}

DateTime Global::NextTimedStrokeLead() const {
    return m_StrokeLimitTimer.AddMinutes(CommonPetData::getInstance().m_PetGlowData.m_LeadRecoverySpaceMinuteTime);
}

bool Global::isStrokeLeadDue() const {
    // Without the server's time nothing is due, except in the lesson. Leads in
    // `m_StrokeLimitCount` need no wait; timed ones come due one recovery interval after the last
    // stamp.
    if (!TimeManager::isServerTimeGet() && !m_isStrokeLesson) return false;
    return m_StrokeLimitCount > 0 || (m_StrokeLimitTimerCount > 0 && ServerNow() >= NextTimedStrokeLead());
}

bool Global::StrokeRecoveryLife() {
    if (CheckLifeLimitOver() || !isStrokeLeadDue()) return false;
    // Takes one from the allowance, the one without a wait first, but leaves `Life` alone: a true
    // result tells the caller that the lead may be paid.
    --(m_StrokeLimitCount > 0 ? m_StrokeLimitCount : m_StrokeLimitTimerCount);
    m_StrokeLimitTimer = ServerNow();
    return true;
}

bool Global::CheckStrokeRecoveryLife() const {
    return Life <= kMostLeadsToBeAsked && isStrokeLeadDue();
}

std::string Global::GetNextStrokeTime() const {
    if (m_StrokeLimitCount > 0) return kNoWait;

    // The day changes by the device's clock, but the timer is stamped by the server's.
    const DateTime now = Clock::Now();
    // With no timed leads left, the wait runs to midnight, when `CheckNextDate` can refill them:
    // an hour and a half at 22:30.
    if (m_StrokeLimitTimerCount <= 0) return FormatWait(now.Date().AddDays(1) - now);
    const TimeSpan wait = NextTimedStrokeLead() - ServerNow();
    return wait > TimeSpan() ? FormatWait(wait) : kNoWait;
}

void Global::SetStaticStorokeTime() {
    m_StrokeLimitTimer = LongAgo();
    ++m_StrokeLimitTimerCount;
}

void Global::SetStepItemNum(int count) {
    // Set only on the way up from 0: going from 3 to 5 leaves the flag as it was.
    if (count > 0 && _stepitemnum == 0) m_isStepUpNow = true;
    _stepitemnum = count;
}

// A pointer to member serves const and non-const callers alike. Every type below `eMax` needs a
// case, since `FitStocks` uses the result without a null check.
std::vector<int> Global::*Global::StockOf(Consts::eItemTypes type) {
    switch (type) {
    case Consts::eItemTypes::eFOOD:
        return &Global::FoodItems;
    case Consts::eItemTypes::eDRUG:
        return &Global::DrugItems;
    case Consts::eItemTypes::eTOYS:
        return &Global::ToysItems;
    case Consts::eItemTypes::eBATH:
        return &Global::BathItems;
    default:
        return nullptr;
    }
}

bool Global::isInStockTable(Consts::eItemTypes type, int code) const {
    if (!StockOf(type) || code < 0) return false;
    if (code < std::ssize(this->*StockOf(type))) return true;
    Log::Line("アイテムコードが大きいなぁ、ちゃんとチェックしてくれる？");
    return false;
}

void Global::AddItemNum(Consts::eItemTypes type, int code, int count) {
    if (isInStockTable(type, code)) (this->*StockOf(type))[code] += count;
}

int Global::ItemOwnerShipNum(Consts::eItemTypes type, int code) const {
    return isInStockTable(type, code) ? (this->*StockOf(type))[code] : 0;
}

void Global::FitStocks() {
    for (int index = 0; index < ToInt(Consts::eItemTypes::eMax); ++index) {
        const auto type = static_cast<Consts::eItemTypes>(index);
        // Counts for rows that a shorter table lacks are kept for the day it has them again.
        std::vector<int>& stock = this->*StockOf(type);
        const auto rows = static_cast<size_t>(CommonPetData::getInstance().Items(type).Count());
        if (stock.size() < rows) stock.resize(rows);
    }
}

namespace Purse {

int Coins() {
    return Global::GetInstance().Coin;
}

int Leads() {
    return Global::GetInstance().TotalLife();
}

int Items(Consts::eItemTypes type, int code) {
    return Global::GetInstance().ItemOwnerShipNum(type, code);
}

void Pay(const Payment& payment) {
    Global::GetInstance().Pay(payment);
}

bool BookStrokeLead() {
    return Global::GetInstance().StrokeRecoveryLife();
}

std::string NextStrokeLeadIn() {
    return Global::GetInstance().GetNextStrokeTime();
}

}  // namespace Purse

}  // namespace fluffin
