/*
 * Keeps the presents the pet can hand out on dates of the year and on set days since the player
 * started, and remembers in static state which one is due. `EventLoad` must run once before
 * `TodayEventCheck` can find a date. Each check needs the server's time, asks `Global` whether
 * today's present from its source is still open, and on success stores the present and the time of
 * the check. The text, the kind and the grant then all read that state through `DuePresent`, so
 * they agree on one present. A failed check leaves the earlier state as it was.
 */
#include "talk/CalenderEvent.h"

#include <algorithm>

#include "frame/Global.h"
#include "frame/TimeManager.h"
#include "platform/core/Log.h"
#include "talk/PresentItems.h"
#include "texts/Text.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

using enum CalenderEvent::eGET_ITEM_ID;

struct Present {
    TextKey text;
    CalenderEvent::eGET_ITEM_ID kind;
    int gold = 0;
};

struct DatedPresent {
    int month, day;
    Present present;
};

struct Anniversary {
    int daysSinceStart;
    Present present;
};

constexpr DatedPresent kAnnualEvents[] = {
    {1, 1, {TID_PET_BONUS_001, eITEM_GOLDONLY, 500}},    // New Year
    {1, 3, {TID_PET_BONUS_002, eITEM_TOYS}},             // the lucky bag
    {2, 14, {TID_PET_BONUS_003, eITEM_ITEMS}},           // Valentine's Day
    {3, 14, {TID_PET_BONUS_004, eITEM_ITEMS}},           // White Day
    {4, 1, {TID_PET_BONUS_005, eITEM_GOLDONLY, 300}},    // spring
    {5, 5, {TID_PET_BONUS_006, eITEM_TOYS}},             // Children's Day
    {7, 7, {TID_PET_BONUS_007, eITEM_GOLDONLY, 300}},    // the Star Festival
    {10, 31, {TID_PET_BONUS_008, eITEM_ITEMS}},          // Halloween
    {11, 3, {TID_PET_BONUS_015, eITEM_MAX_TOY}},         // Culture Day
    {11, 15, {TID_PET_BONUS_009, eITEM_GOLDONLY, 300}},  // 7-5-3 Day
    {12, 25, {TID_PET_BONUS_010, eITEM_TOYS}},           // Christmas
};
constexpr int kPetFoodDay = 20;
constexpr Present kPetFoodPresent = {TID_PET_BONUS_011, eITEM_SUPERFOOD};
// The day count must match exactly: a player who does not open the game on day 6 gets nothing for
// it on day 7. The first day counts as 0.
constexpr Anniversary kAnniversaries[] = {
    {2, {TID_PET_BONUS_012, eITEM_SUPERFOOD}},
    {6, {TID_PET_BONUS_013, eITEM_GOLD_AND_LEAD, 300}},
    {365, {TID_PET_BONUS_014, eITEM_SUPERFOOD_AND_GOLD, 500}},
};

constexpr int kNoEvent = -1;
constexpr int kPresentLeads = 2;

// The text is looked up here and kept as a string, so an entry of the list keeps the wording it
// had when `EventLoad` ran.
CalenderEvent::CalendereventInfomatin Describe(const Present& present, int month = 0, int day = 0) {
    return {month, day, Text(present.text), present.kind, present.gold};
}

}  // namespace

REGISTER_COMPONENT(CalenderEvent);

std::vector<CalenderEvent::CalendereventInfomatin> CalenderEvent::m_EventsList;
int CalenderEvent::m_CalenderEventID = kNoEvent;
DateTime CalenderEvent::m_CheckTime;
std::optional<CalenderEvent::CalendereventInfomatin> CalenderEvent::m_LoginDurationInfomation;

// Appends without clearing, so a second call would list every date twice. The eleven annual dates
// take indexes 0 to 10 and the monthly ones follow, so the one for month 3 is at 10 + 3 = 13.
void CalenderEvent::EventLoad() {
    for (const auto& [month, day, present] : kAnnualEvents) m_EventsList.push_back(Describe(present, month, day));
    for (int month = 1; month <= 12; ++month) m_EventsList.push_back(Describe(kPetFoodPresent, month, kPetFoodDay));
}

bool CalenderEvent::TodayEventCheck() {
    if (!TimeManager::isServerTimeGet()) return false;
    const DateTime now = TimeManager::GetInstance().GetLagMixTime();
    if (!Global::GetInstance().CheckTodayCarenderEventGet(now)) return false;

    // The first match wins. No annual date falls on the 20th, so the monthly present is not hidden
    // by one; a new date on that day would take its place.
    const auto event = std::ranges::find_if(m_EventsList, [&](const CalendereventInfomatin& entry) {
        return entry.m_Month == now.Month() && entry.m_Day == now.Day();
    });
    if (event == m_EventsList.end()) return false;
    // An index stays valid when the list grows, where a pointer to the entry might not.
    m_CalenderEventID = static_cast<int>(event - m_EventsList.begin());
    m_CheckTime = now;
    // `DuePresent` looks at this one first, so an earlier anniversary left here would hide the
    // date just found.
    m_LoginDurationInfomation.reset();
    return true;
}

bool CalenderEvent::LoginDurationCheker() {
    if (!TimeManager::isServerTimeGet()) return false;
    const DateTime now = TimeManager::GetInstance().GetLagMixTime();
    const Global& player = Global::GetInstance();
    if (!player.CheckTodayLoginDurationGet(now.Date())) return false;

    // Both sides are cut to their dates, so hours do not count: from 23:00 on 1 May to 01:00 on 3
    // May is 2 days, which earns the first present.
    const int days = (now.Date() - player.m_PlayStartDate.Date()).Days();
    const auto anniversary = std::ranges::find(kAnniversaries, days, &Anniversary::daysSinceStart);
    if (anniversary == std::end(kAnniversaries)) return false;
    // The calendar index may stay set, because an anniversary takes precedence over it in
    // `DuePresent`.
    m_LoginDurationInfomation = Describe(anniversary->present);
    m_CheckTime = now;
    return true;
}

std::string CalenderEvent::GetPetTalkText() {
    const CalendereventInfomatin* present = DuePresent();
    return present ? present->m_PetTalkText : "";
}

CalenderEvent::eGET_ITEM_ID CalenderEvent::GetPresentType() {
    const CalendereventInfomatin* present = DuePresent();
    // Without a due present the answer looks like a gold present, so the kind alone does not tell
    // whether anything is due.
    return present ? present->m_GetItemTypeID : eITEM_GOLDONLY;
}

void CalenderEvent::GetBonusItems(bool isCat) {
    const CalendereventInfomatin* present = DuePresent();
    if (!present) {
        Log::Line("Not Set Event ID");
        return;
    }
    const int leads = present->m_GetItemTypeID == eITEM_GOLD_AND_LEAD ? kPresentLeads : 0;
    // The callback holds no data: it reads the static state when it runs, so the recorded time is
    // that of the check, even if the grant comes after midnight.
    Global::Payment payment{.coins = present->m_Gold, .leads = leads, .record = [](Global&) { MemoryBonusGetTime(); }};
    // Kinds made of gold or leads alone yield no items here, and the payment then carries only
    // those.
    for (const auto& [type, code] : PresentItems(present->m_GetItemTypeID, isCat))
        payment.items.push_back({type, code});
    Global::GetInstance().Pay(payment);
}

void CalenderEvent::MemoryBonusGetTime() {
    // Must test the same condition as `DuePresent`, or one source's present would be recorded as
    // taken from the other.
    if (m_LoginDurationInfomation) {
        Global::GetInstance().LoginDurationTimeSet(m_CheckTime);
    } else {
        Global::GetInstance().CarenderEventTimeSet(m_CheckTime);
    }
}

// Null until a check has succeeded. The pointer leads into the static state, so a later check or
// `EventLoad` may invalidate it.
const CalenderEvent::CalendereventInfomatin* CalenderEvent::DuePresent() {
    if (m_LoginDurationInfomation) return &*m_LoginDurationInfomation;
    return m_CalenderEventID == kNoEvent ? nullptr : &m_EventsList.at(m_CalenderEventID);
}

}  // namespace fluffin
