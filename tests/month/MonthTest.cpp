/*
 * Plays a household day by day, three visits a day, and checks that a careful player progresses at
 * the intended pace. Each visit runs the game on the same data folder with its own clock and seed,
 * and hands back notes on coins, care and growth. The notes are gathered by day, printed, and then
 * compared with bounds for the whole month. A last visit after two days away checks that an ill
 * pet is refused play until it has been cared for.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "month/Visit.h"
#include "pet/record/PetRecord.h"

namespace fluffin {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kMonthDays = 30;
#ifdef FLUFFIN_SANITIZE
// Three days are too few for the bounds of the month, so ExpectPace is skipped in such a build.
constexpr int kDays = 3;
#else
constexpr int kDays = kMonthDays;
#endif
constexpr int kWeekDays = 7;
constexpr int kMorning = 8;
constexpr int kNoon = 13;
constexpr int kEvening = 20;

/// One player's data folder.
class Household {
public:
    /// Runs the game in a process of its own. Day 1 is a Monday.
    VisitNotes Call(int day, int hour, const std::function<void(Visit&)>& errands) {
        const Driver::Options options{.settings = {.dataFolder = m_Folder / "data", .language = "en"},
                                      .clock = DateTime(2026, 5, 4, hour, 0, 0).AddDays(day - 1),
                                      .seed = ++m_Seed};
        VisitNotes notes;
        // What the other process writes to its own copy is not seen here, so the notes travel as
        // raw bytes through a file. This needs VisitNotes to stay trivially copyable, without
        // strings or containers.
        char* const bytes = reinterpret_cast<char*>(&notes);
        Driver::InOwnProcess([&] {
            Visit visit(options);
            errands(visit);
            notes = visit.Quit();
            std::ofstream(m_Folder / "notes", std::ios::binary).write(bytes, sizeof notes);
        });
        std::ifstream(m_Folder / "notes", std::ios::binary).read(bytes, sizeof notes);
        return notes;
    }

private:
    const std::filesystem::path m_Folder = Driver::ScratchFolder();
    /// `--gtest_random_seed` plays another month.
    uint64_t m_Seed = 1000 * GTEST_FLAG_GET(random_seed);
};

/// Morning, noon and evening.
using Day = std::vector<VisitNotes>;

int Sum(std::span<const Day> days, int VisitNotes::*amount) {
    int sum = 0;
    for (const Day& day : days) {
        for (const VisitNotes& visit : day) sum += visit.*amount;
    }
    return sum;
}

/// From 1; one past the last day if it never got so far.
int FirstDayWith(const std::vector<Day>& days, int VisitNotes::*count, int least) {
    // The evening notes stand for the day. In a month of 30 days a goal not reached gives 31,
    // which is above each upper bound in use.
    return std::ranges::find_if(days, [&](const Day& day) { return day.back().*count >= least; }) - days.begin() + 1;
}

void Print(int number, const Day& day) {
    const auto sum = [&](int VisitNotes::*amount) { return Sum({&day, 1}, amount); };
    const VisitNotes& night = day.back();
    fmt::print("day {:2}: woke at {:2}%, presents {:3}, walks {:3}, games {:3}, care {:3} ({:2} items); ", number,
               day.front().lowestGauge, sum(&VisitNotes::presentCoins), sum(&VisitNotes::walkCoins),
               sum(&VisitNotes::gameCoins), sum(&VisitNotes::careCoins), sum(&VisitNotes::itemsUsed));
    fmt::print("coins {:4}, leads {:2}, step {:2}, stage {} ({:3.0f}), pets {}, furniture {}\n", night.coins,
               night.leads, night.steps, night.stage, night.growth, night.pets, night.furniture);
}

Day LiveDay(Household& household, int number) {
    Day day;
    // The order matters: stroking can bring the lead for a walk, the walk earns coins for care,
    // and care comes before play, as an ill pet is refused.
    for (const int hour : {kMorning, kNoon, kEvening}) {
        day.push_back(household.Call(number, hour, [&](Visit& visit) {
            visit.Stroke();
            visit.Walk();
            visit.Care();
            // Leaves the errands of this visit but not the day.
            if (hour != kEvening) return;
            visit.Play();
            visit.BuySecondPet();
            visit.BuyFurniture();
            if (number % kWeekDays == 0) visit.TourShot(fmt::format("week-{}", number / kWeekDays));
        }));
        EXPECT_GE(day.back().lowestGauge, PetRecord::kIllBelow) << "day " << number << " at " << hour;
        EXPECT_FALSE(day.back().wasShortOfCoins) << "day " << number << " at " << hour;
    }
    Print(number, day);
    return day;
}

/// The bounds leave room for luck, as any change to the game deals this player other mazes.
void ExpectPace(const std::vector<Day>& days) {
    EXPECT_THAT(FirstDayWith(days, &VisitNotes::stage, 2), AllOf(Ge(4), Le(7)));
    EXPECT_THAT(FirstDayWith(days, &VisitNotes::stage, 3), AllOf(Ge(11), Le(18)));
    EXPECT_THAT(FirstDayWith(days, &VisitNotes::pets, 2), AllOf(Ge(4), Le(10)));

    // Whole weeks are counted, so days 29 and 30 of a month are left out.
    for (size_t first = 0; first + kWeekDays <= days.size(); first += kWeekDays) {
        const std::span week(days.begin() + first, kWeekDays);
        const int earnings = Sum(week, &VisitNotes::walkCoins) + Sum(week, &VisitNotes::gameCoins);
        // Walks and games must earn over a quarter more than care costs: with 200 coins of care,
        // more than 250.
        EXPECT_GT(earnings, Sum(week, &VisitNotes::careCoins) * 5 / 4) << "the week from day " << first + 1;
    }
}

TEST(AMonthOfPlay, KeepsThePaceAndTwoDaysOfNeglectCanBeMadeGood) {
    Household household;
    std::vector<Day> days;
    for (int number = 1; number <= kDays; ++number) days.push_back(LiveDay(household, number));
    if (kDays == kMonthDays) ExpectPace(days);

    // From the evening of the last day to this one, two full days pass without a visit.
    const VisitNotes comeback = household.Call(kDays + 2, kEvening, [](Visit& visit) {
        visit.TourShot("neglected");
        visit.Play();
        visit.Care();
        visit.Play();
    });
    EXPECT_LT(comeback.lowestGauge, PetRecord::kIllBelow);
    // The first attempt at play is refused while the pet is ill, and the one after care goes
    // through.
    EXPECT_EQ(comeback.gamesRefused, 1);
    EXPECT_EQ(comeback.gamesPlayed, 1);
    fmt::print("after two days away: woke at {}%, care {} ({} items), growth {} of {}\n", comeback.lowestGauge,
               comeback.careCoins, comeback.itemsUsed, comeback.growth, days.back().back().growth);
}

}  // namespace
}  // namespace fluffin
