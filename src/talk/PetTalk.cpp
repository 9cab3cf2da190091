/*
 * Decides what the pet says next and returns it as a list of balloon lines. `Next` walks a cycle
 * held in `m_NowTalkType`: a remark on the gauges, then one for the month or the whole year, then
 * trivia, then the gauges again. The gauges use fixed text keys, while the other steps draw from
 * the tables of `PetTalkLiblary`. There a draw sets which second line belongs to it, so the first
 * line must be fetched before the second. The trivia position lives in `Global`, apart from the
 * cycle. Monologue, greeting and welcome stand outside the cycle and leave its step alone.
 */
#include "talk/PetTalk.h"

#include <span>

#include "frame/Global.h"
#include "frame/TimeManager.h"
#include "platform/core/Random.h"
#include "talk/PetTalkLiblary.h"
#include "texts/Text.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

using Keys = std::span<const TextKey>;

// A gauge at exactly 40 is still fine; only a lower one counts as a need.
constexpr float kNeedBelow = 40;
constexpr float kMonthTalkPercent = 50;
constexpr int kTriviaRowsTried = 5;

// The hours at which each greeting begins.
constexpr int kMorningFrom = 4;
constexpr int kAfternoonFrom = 11;
constexpr int kEveningFrom = 17;
constexpr int kLateFrom = 23;

// Each list of needs must hold at least two different keys, because `NeedTalk` draws until it has
// two that differ.
constexpr TextKey kHungryLines[] = {TID_PET_TALK_025, TID_PET_TALK_026, TID_PET_TALK_027, TID_PET_TALK_028,
                                    TID_PET_TALK_029};
constexpr TextKey kUnwellLines[] = {TID_PET_TALK_007, TID_PET_TALK_030, TID_PET_TALK_043};
constexpr TextKey kBoredLines[] = {TID_PET_TALK_008, TID_PET_TALK_035, TID_PET_TALK_036};
constexpr TextKey kDirtyLines[] = {TID_PET_TALK_009, TID_PET_TALK_031, TID_PET_TALK_032, TID_PET_TALK_033,
                                   TID_PET_TALK_034};
constexpr TextKey kContentLines[] = {TID_PET_TALK_012, TID_PET_TALK_013, TID_PET_TALK_037, TID_PET_TALK_028};
constexpr TextKey kWelcomeLines[] = {TID_PET_TALK_021, TID_PET_TALK_022, TID_PET_TALK_023, TID_PET_TALK_024};

TextKey DrawKey(Keys keys) {
    // The list must not be empty, as there would be no valid index to draw.
    return keys[Random::Range(0, static_cast<int>(keys.size()))];
}

// The late greeting spans midnight, which is why its test joins two ranges: 23 and 0 to 3. Hours 4
// to 10 are morning, 11 to 16 afternoon and 17 to 22 evening.
TextKey GreetingAt(int hour) {
    if (hour < kMorningFrom || hour >= kLateFrom) return TID_PET_TALK_020;
    if (hour < kAfternoonFrom) return TID_PET_TALK_017;
    if (hour < kEveningFrom) return TID_PET_TALK_018;
    return TID_PET_TALK_019;
}

// Two lines form a chain, a lone line is no chain, and a missing first line gives an empty remark,
// which callers take as nothing to say.
PetTalk::Remark PairRemark(const std::string& first, bool hasSecond, const std::string& second) {
    if (hasSecond) return {.lines = {first, second}};
    if (first == kNoText) return {};
    return {.lines = {first}, .isChain = false};
}

PetTalk::Remark MonthTalk() {
    PetTalkLiblary& library = PetTalkLiblary::GetInstance();
    // This call makes the draw that the two below refer to. Those only read it, so the order in
    // which the arguments are evaluated does not matter.
    const std::string& first = library.GetSeasonText();
    return PairRemark(first, library.isSecondSeasonText(), library.GetSeasonSecondText());
}

PetTalk::Remark AllYearTalk() {
    PetTalkLiblary& library = PetTalkLiblary::GetInstance();
    const std::string& first = library.GetNormalText();
    return PairRemark(first, library.isSecondNormalText(), library.GetNormalSecondText());
}

PetTalk::Remark Trivia() {
    PetTalkLiblary& library = PetTalkLiblary::GetInstance();
    const int rows = library.Daily().GetRowCount();
    if (rows == 0) return {};

    // A reference, so each step below moves the position kept in `Global`, and the next call goes
    // on from there.
    int& nextRow = Global::GetInstance().m_DairyTextIndex;
    for (int tried = 0; tried < kTriviaRowsTried; ++tried) {
        // With 10 rows, -3 becomes (-3 + 10) % 10 = 7. An index of 12, possible when a shorter
        // table has replaced a longer one, becomes 2.
        const int row = (nextRow % rows + rows) % rows;  // a damaged save file may hold a negative index
        // Moves on before the row is examined, so blank rows are passed over for the next call
        // too. After the last row it returns to 0.
        nextRow = (row + 1) % rows;
        const std::string& first = library.GetDailyMonthryText(row, 0);
        const std::string& second = library.GetDailyMonthryText(row, 1);
        const std::string& third = library.GetDailyMonthryText(row, 2);
        // A gap ends the remark: with the second line missing, a third one is not shown.
        if (isPresent(second) && isPresent(third)) return {.lines = {first, second, third}};
        if (isPresent(second)) return {.lines = {first, second}};
        if (isPresent(first)) return {.lines = {first}};
    }
    // Five rows in a row were blank. The position has moved past them, so the next trivia step
    // tries the rows after them.
    return {};
}

}  // namespace

// The month, all-year, trivia and hint steps set their successor before fetching a text, so an
// empty remark cannot stall the cycle. The need step leaves that choice to `NeedTalk`. The silent
// step has no successor and lasts until `m_NowTalkType` is set from outside.
PetTalk::Remark PetTalk::Next(const Gauges& gauges, bool isCheat) {
    switch (m_NowTalkType) {
    case Type::eNeed:
        return NeedTalk(gauges);
    case Type::eMonth:
        m_NowTalkType = Type::eTrivia;
        return MonthTalk();
    case Type::eAllYear:
        m_NowTalkType = Type::eTrivia;
        return AllYearTalk();
    case Type::eTrivia:
        m_NowTalkType = Type::eNeed;
        return isCheat ? Remark{.lines = PetTalkLiblary::GetInstance().GetCheatDailyMonthTexts()} : Trivia();
    case Type::eStrokeHint:
        m_NowTalkType = Type::eMonth;
        return {.lines = {Text(TID_PET_TALK_039)}, .isChain = false};
    case Type::eSilent:
        break;
    }
    return {};
}

PetTalk::Remark PetTalk::NeedTalk(const Gauges& gauges) {
    std::vector<Keys> needs;
    if (gauges.fullness < kNeedBelow) needs.emplace_back(kHungryLines);
    if (gauges.health < kNeedBelow) needs.emplace_back(kUnwellLines);
    if (gauges.happiness < kNeedBelow) needs.emplace_back(kBoredLines);
    if (gauges.cleanliness < kNeedBelow) needs.emplace_back(kDirtyLines);
    // No gauge is low: a fixed opening and a random content line, and the month's remark always
    // follows.
    if (needs.empty()) {
        m_NowTalkType = Type::eMonth;
        return {.lines = {Text(TID_PET_TALK_011), Text(DrawKey(kContentLines))}};
    }

    // Each low gauge has the same chance, however low it is. With fullness 10 and health 35,
    // hunger comes up about half the time.
    const Keys need = needs[Random::Range(0, static_cast<int>(needs.size()))];
    const TextKey first = DrawKey(need);
    // Starting equal to the first makes the loop draw at least once.
    TextKey second = first;
    while (second == first) second = DrawKey(need);
    // After a complaint the month's remark and the all-year one each follow about half the time.
    m_NowTalkType = Random::Range(0.f, 100.f) <= kMonthTalkPercent ? Type::eMonth : Type::eAllYear;
    return {.lines = {Text(first), Text(second)}, .isComplaint = true};
}

PetTalk::Remark PetTalk::Monologue() {
    PetTalkLiblary& library = PetTalkLiblary::GetInstance();
    const std::string& first = library.GetSoliloquyText();
    return PairRemark(first, library.isSecondSoliloquyText(), library.GetSoliloquylSecondText());
}

std::vector<std::string> PetTalk::GreetingOfTheDay() {
    const DateTime now = TimeManager::GetInstance().m_Time;
    std::vector lines = {Text(GreetingAt(now.Hour()), {{"[MONTH]", now.Month()}, {"[DAY]", now.Day()}})};
    // Stops at the first missing line, so a day without lines gives the hourly greeting alone.
    for (int index = 0; index < MonthTable::kLinesPerDay; ++index) {
        const std::string& line = PetTalkLiblary::GetInstance().GetMonthryText(index);
        if (!isPresent(line)) break;
        lines.push_back(line);
    }
    return lines;
}

const std::string& PetTalk::Welcome() {
    return Text(DrawKey(kWelcomeLines));
}

}  // namespace fluffin
