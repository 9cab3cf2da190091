/*
 * Plays real stretches of the game and checks what the online side does meanwhile. The first half
 * pairs places that bring up an interstitial with ways for it to end, and compares coins and leads
 * before and after. The second half plays a first run and a walk, then reads the analytics hits
 * that the game's built-in server has stored. Both halves steer the game by scripts of taps and
 * waits, so the expectations hold only after the waits before them.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "frame/Global.h"
#include "online/ads/AdsManager.h"
#include "platform/net/ServiceSettings.h"
#include "server/Server.h"
#include "server/Store.h"
#include "support/Gamer.h"
#include "support/PreparedGame.h"
#include "support/Walker.h"
#include "texts/Text.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

using enum eGameState;
using server::Json;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;

constexpr int kSettleFrames = 200;

/// A button of the game that brings up an interstitial.
struct AdPlace {
    // Becomes part of the test's name, so it may hold only letters and digits and must be unique
    // in the table.
    const char* name;
    // Brings the game to the point where the button can be tapped.
    void (*reach)(PreparedGame&);
    const char* button;
    /// What shows that play has gone on afterwards.
    const char* sequel;
    /// For a tap on the ad.
    int coins = 0;
    // Compared with the rise in TotalLife.
    int leads = 0;
};

struct AdEnding {
    const char* name;
    /// None for an ad that fails to appear.
    const char* target;
    // True only where the ad itself is tapped; closing it earns nothing.
    bool isPaid = false;
};

void RunOutOfCoins(PreparedGame& game) {
    // Emptied before the shop is entered, so that the purchase fails and the offer comes up.
    game.Player().Coin = 0;
    game.Enter(eMeal);
    game.Run("wait 40\ntap @ShopButton\nuntil object Checkout 10\ntap @AddButton\ntap @Checkout/Buy\nwait 10");
}

void FinishWalk(PreparedGame& game) {
    game.Enter(eStart);
    Walker(game).FinishWalk();
}

void FinishGame(PreparedGame& game) {
    game.Enter(eStroke);
    Gamer gamer(game);
    gamer.Start(eMiniGameIDs::eSpotTheDiff);
    gamer.AwaitResult();
}

// Places that leave out the last numbers pay nothing even for a tap, as GameRetry does.
constexpr AdPlace kPlaces[] = {
    {"OutOfCoins", RunOutOfCoins, "Offer/Ad", "tap @Offer/Close\nuntil mode eMAINGAME_MODE 30", 10},
    {"WalkResult", FinishWalk, "ResultWindowComponent/Frame/Home", "expect state eMainManu", 0, 1},
    {"GameRetry", FinishGame, "ResultWindow/Retry", "expect no object ResultWindow/Retry\nexpect object Pause"},
    {"GameReturn", FinishGame, "ResultWindow/Return", "expect state eStroke", 10},
};
constexpr AdEnding kEndings[] = {{"Tapped", "AdPoster", true}, {"Closed", "AdClose"}, {"Failing", nullptr}};

using AdsInPlay = testing::TestWithParam<std::tuple<AdPlace, AdEnding>>;

TEST_P(AdsInPlay, OnlyATapIsPaidAndPlayGoesOn) {
    const auto& [place, ending] = GetParam();
    if (!ending.target) {
        // Both failures are set together so that no ad appears at all, and before the game is
        // built.
        ServiceSettings::Get().adFailures = {AdFailure::eNetworkInterstitial, AdFailure::eSecondNetworkShow};
    }
    PreparedGame game;
    place.reach(game);
    game.TapObject(place.button);
    // Taken after the walk or game has paid out and before the ad is answered, so the difference
    // is the ad's reward alone.
    const int coins = game.Player().Coin;
    const int leads = game.Player().TotalLife();

    game.Wait(10);
    // The poster must be there exactly when the ending has something to tap.
    ASSERT_EQ(game.FindObject("AdPoster").has_value(), ending.target != nullptr);
    if (ending.target) game.TapObject(ending.target);
    game.Wait(kSettleFrames);
    EXPECT_EQ(game.Player().Coin - coins, ending.isPaid ? place.coins : 0);
    EXPECT_EQ(game.Player().TotalLife() - leads, ending.isPaid ? place.leads : 0);
    EXPECT_FALSE(game.FindObject("AdPoster") || game.FindObject("AdStrip"));
    game.Run(place.sequel);
}

INSTANTIATE_TEST_SUITE_P(, AdsInPlay, testing::Combine(testing::ValuesIn(kPlaces), testing::ValuesIn(kEndings)),
                         [](const auto& info) {
                             // Joins both names, as in OutOfCoinsTapped or GameRetryFailing. Four
                             // places and three endings give twelve tests.
                             return fmt::format("{}{}", std::get<0>(info.param).name, std::get<1>(info.param).name);
                         });

constexpr const char* kWalkStart = "cm2=1";
constexpr const char* kVirus = "cm5=1";
constexpr const char* kFreeLead = "cm10=1";
constexpr const char* kGoal = "cm12=1";
constexpr const char* kPickUp = "cm14=1";

/// The metric of each event from `first` on, checking that a screen view follows it.
std::vector<std::string> MetricsOf(const Json& hits, size_t first) {
    std::vector<std::string> metrics;
    // Hits come in pairs, so the step is two. An event without its screen view at the end makes
    // at() throw instead of passing unseen.
    for (size_t index = first; index < hits.size(); index += 2) {
        EXPECT_EQ(hits[index]["t"], "event");
        EXPECT_EQ(hits.at(index + 1)["t"], "screenview");
        for (const auto& [key, value] : hits[index].items()) {
            if (key.starts_with("cm")) metrics.push_back(fmt::format("{}={}", key, value.get<std::string>()));
        }
    }
    return metrics;
}

TEST(AnalyticsInPlay, AFirstRunAndAWalkLeaveTheirHits) {
    Driver game;
    const auto sink = [&] {
        // A few frames for the last hits to reach the server.
        game.Wait(3);
        return game.CurrentSession().BuiltInServer()->Data().Hits();
    };
    game.Run("include first-run.play");
    const Json firstRun = sink();
    EXPECT_EQ(firstRun.at(0)["t"], "session");
    // Reading starts at 1 because hit 0 is the session, which has no partner.
    EXPECT_THAT(MetricsOf(firstRun, 1), ElementsAre(kFreeLead, kPickUp, kGoal, "cm16=65"));

    const int coins = Global::GetInstance().Coin;
    game.Run("tap @Walk\nwait 30");
    game.TapText(Text(TID_COMMON_000));
    Walker(game).FinishWalk();
    const int found = Global::GetInstance().Coin - coins;
    // The server keeps the earlier hits, so the walk begins where the first run's list ended.
    const std::vector<std::string> walk = MetricsOf(sink(), firstRun.size());
    // The ranges below need a first entry and two last ones. With fewer, begin + 1 would lie past
    // end - 2.
    ASSERT_GE(walk.size(), 3u);
    EXPECT_EQ(walk.front(), kWalkStart);
    // The stretch in between may be empty, as on a walk that meets nothing.
    EXPECT_THAT(std::vector(walk.begin() + 1, walk.end() - 2), Each(AnyOf(kVirus, kPickUp)));
    // The coins reported last must equal what the player really gained on the walk.
    EXPECT_THAT(std::vector(walk.end() - 2, walk.end()), ElementsAre(kGoal, fmt::format("cm16={}", found)));
}

}  // namespace
}  // namespace fluffin
