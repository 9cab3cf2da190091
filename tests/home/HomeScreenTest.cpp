/*
 * Plays the home screen from start to finish on a prepared saved game and checks what the player
 * sees and what is stored. A saved game is adjusted first, then the test enters home directly or
 * through the title and the waking of the pet, taps through the windows that follow, and waits
 * until home is idle before it compares anything. The helpers of one game class carry these steps,
 * so most tests read as a list of buttons answered. One parameterized suite runs its tests in
 * English and in Japanese, another runs growth from a table. Waits and limits count frames.
 */
#include <gtest/gtest.h>

#include "frame/Global.h"
#include "frame/TimeManager.h"
#include "frame/consts/Screen.h"
#include "frame/consts/ToInt.h"
#include "home/DogTouchInterface.h"
#include "home/StateGotoBed.h"
#include "home/state/HiddenSequences.h"
#include "hud/MainMenuWindow.h"
#include "hud/PlayerUI.h"
#include "online/backend/MyMobileBackEnd.h"
#include "pet/PetModelManager.h"
#include "platform/net/Http.h"
#include "support/PreparedGame.h"
#include "support/Resident.h"
#include "texts/Text.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

// In seconds, 86400, the unit in which the script's clock command is given its step below.
constexpr int kDay = 24 * 60 * 60;

// Tests that care about what happens before home is idle call Enter themselves; the others use
// GoHome, or GetUp for a whole morning.
class HomeGame : public PreparedGame {
public:
    using PreparedGame::PreparedGame;

    // Static and without arguments, so that it can be handed by name as the condition to both
    // Until and TapUntil.
    static bool isIdle() { return Resident::isHomeIdle(); }
    // Allows twice the usual patience, since a whole chain of windows or animations may have to
    // end first, then lets 40 more frames pass so that the next tap meets a settled screen.
    void UntilIdle() {
        Until(isIdle, 2 * kPatience, "the idle home screen");
        Wait(40);
    }
    // Goes straight to home, past the title and the waking of the pet, and returns only once home
    // is idle.
    void GoHome() {
        Enter();
        UntilIdle();
    }

    /// Waits for a window's button, lets the window open, and taps it.
    void Answer(const std::string& button, const std::string& shot = "") {
        Until([&] { return FindObject(button).has_value(); }, kPatience, button);
        Wait(40);
        // Taken after the wait and before the tap, so that the picture shows the window fully
        // open. An empty name takes none.
        if (!shot.empty()) TourShot(shot);
        TapObject(button);
    }
    // Call it when home is idle: the sub-menu button is tapped at once, and only the entry inside
    // the menu is waited for.
    void ChooseFromMenu(const std::string& entry) {
        TapObject("SubMenu");
        Answer("Buttons/" + entry, "home-menu");
    }
    // Expects two notices, one after the other, and photographs just the first. With fewer, the
    // second Answer would wait in vain.
    void CloseNotices() {
        Answer("NoticeClose", "home-notice");
        Answer("NoticeClose");
    }

    // Goes through the box and the house ad behind it, so a test that calls this must not answer
    // HouseAdClose itself.
    void OpenBonusBox() {
        Run("until object LoginBonus/Frame\nwait 200\ntour morning-box\ntap @Frame/0\nwait 300\ntap @Frame/Close");
        Answer("HouseAdClose");
    }

    // Needs eGotoBed as the current state, with the house ad already closed. Waking takes more
    // than one tap: after the first and 90 frames the pet must still sleep, and two more taps
    // follow.
    void WakePet() {
        Wait(60);
        TourShot("home-asleep");
        Run("tap 0 -40\nwait 90");
        EXPECT_TRUE(Main().StateAs<StateGotoBed>(eGameState::eGotoBed).isAsleep()) << "one tap is not enough";
        Run("tap 0 -40\ntap 0 -40");
    }
    /// Starts on a morning without news and skips the getting up.
    void GetUp() {
        // The order is that of the windows: title, house ad, sleeping pet, then the skip button of
        // the getting up. It ends as soon as the state is eMainManu, which is before home is idle,
        // so callers go on with TapUntilIdle or TapUntilReview.
        TapObject("TouchStart");
        Answer("HouseAdClose");
        WakePet();
        Answer("Skip");
        UntilState(eGameState::eMainManu);
    }

    /// Taps now and then, as the morning's windows ask, away from any button.
    void TapUntil(const std::function<bool()>& isDone, const std::string& shot = "") {
        for (int taps = 0; !isDone(); ++taps) {
            // Gives up after 40 taps, or 4800 frames, instead of running forever. ASSERT_LT leaves
            // just this function, so the calling test goes on and reports its own failures as
            // well.
            ASSERT_LT(taps, 40) << "the morning does not end";
            Tap(Vec2(0, -215));
            Wait(120);
            // Numbers the pictures by tap, so "morning-event" gives morning-event-00,
            // morning-event-01 and so on.
            if (!shot.empty()) TourShot(fmt::format("{}-{:02}", shot, taps));
        }
    }
    // Leaves the review window open, so that the caller can note the coins and then choose its
    // button.
    void TapUntilReview() {
        TapUntil([this] { return Main().m_eGameModeState == eMODE_STATE::eREVIEW_MODE; });
    }
    void TapUntilIdle(const std::string& shot = "") {
        TapUntil(isIdle, shot);
        // The status bar counts coins up over thirty frames. This wait outlasts the count, so
        // ShownCoins can be compared with the stored coins right afterwards.
        Wait(200);
    }

    // value() throws when the object is missing, so the test fails at the lookup instead of
    // comparing an empty text.
    std::string TextOf(const std::string& object) const { return FindObject(object).value().text; }
    std::string ShownCoins() const { return TextOf("Coins/Number"); }
};

/// Kana and kanji, which have no place in an English game.
bool hasJapanese(std::string_view text) {
    // Looking at single bytes is enough: a three-byte character starts with one of these leads,
    // while the bytes after it lie between 0x80 and 0xbf. The kana あ, for example, is e3 81 82,
    // and only its first byte is in range.
    constexpr unsigned char kFirstLead = 0xe3, kLastLead = 0xe9;  // U+3000 to U+9FFF in UTF-8
    // The parameter must be unsigned. Where char is signed, 0xe3 would read as -29 and no
    // character would ever match.
    return std::ranges::any_of(text, [](unsigned char c) { return c >= kFirstLead && c <= kLastLead; });
}

/// Every text on the screen is in the player's language, but for the sub-menu caption, which is Japanese in both.
void ExpectOneLanguage(const HomeGame& game, const std::string& screen) {
    // Only the English run is checked; in Japanese such characters belong on the screen.
    if (Application::isJapanese()) return;
    for (const Driver::Seen& seen : game.Visible()) {
        if (seen.text == "サブ\nメニュー") continue;
        // An expectation, not an assertion, so one run lists every offending text on the screen
        // along with its owner's name.
        EXPECT_FALSE(hasJapanese(seen.text)) << screen << ": " << seen.sprite->Owner().Name() << " " << seen.text;
    }
}

void SetGauges(PetModelManager& pet, float points) {
    pet.fHangryPoint = pet.fHappyPoint = pet.fPurityPoint = pet.fHealthPoint = points;
}

// The parameter is the language code, which Save writes into the options of the saved game.
class HomeInBothLanguages : public testing::TestWithParam<const char*> {
protected:
    static SavedGame Save() {
        // The breed follows the language, a cat for "ja" and a dog for "en", so the two runs cover
        // two breeds as well. The parameter is a char pointer, and comparing it with a std::string
        // compares the letters and not the addresses.
        SavedGame save{.breed = GetParam() == std::string("ja") ? kCat : kDog, .leads = 2};
        save.options.settings.language = GetParam();
        return save;
    }
};
INSTANTIATE_TEST_SUITE_P(, HomeInBothLanguages, testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(HomeInBothLanguages, ShowsTheGaugesAndLeadsToEveryScreen) {
    HomeGame game(Save());
    game.Pet().fHangryPoint = 53;
    game.Pet().fHappyPoint = 100;
    // 39.9 and 19.99 lie just below a whole number: the labels must cut the fraction off and read
    // 39% and 19%, not round up to 40% and 20%.
    game.Pet().fPurityPoint = 39.9f;
    game.Pet().fHealthPoint = 19.99f;
    game.GoHome();
    game.TourShot("home");
    ExpectOneLanguage(game, "home");
    // The four values are spread so that each gauge shows a different frame, from 16 for the
    // lowest at 19.99 to 19 for the full one.
    for (const auto& [button, percent, frame] : {std::tuple{"Food", "53%", 18}, std::tuple{"Toys", "100%", 19},
                                                 std::tuple{"Bath", "39%", 17}, std::tuple{"Health", "19%", 16}}) {
        EXPECT_EQ(game.TextOf(fmt::format("{}/Percent", button)), percent);
        EXPECT_EQ(game.FindObject(fmt::format("{}/Gauge", button))->sprite->Frame(), frame);
    }

    using enum eGameState;
    // The state names do not all match the buttons: the arcade is eStroke, and the pet shop is
    // ePetShopZwei.
    const std::pair<const char*, eGameState> doors[] = {
        {"Care/Food", eMeal}, {"Care/Toys", eMiniGame},  {"Care/Bath", eShower},   {"Care/Health", eCure},
        {"Arcade", eStroke},  {"Layout", eLayoutChange}, {"PetShop", ePetShopZwei}};
    for (const auto& [button, screen] : doors) {
        game.TapObject(button);
        game.UntilState(screen, 60);
        game.Wait(70);
        game.TourShot(fmt::format("home-leads-to-{}", ToInt(screen)));
        ExpectOneLanguage(game, button);
        // Returns by entering home anew, not by the screen's own way back, so each door starts
        // from an idle home.
        game.GoHome();
    }
}

TEST_P(HomeInBothLanguages, TheSubMenuOpensEachOfItsWindows) {
    HomeGame game(Save());
    game.GetUp();
    game.TapUntilIdle();

    game.ChooseFromMenu("Notices");
    game.CloseNotices();
    // Needed between any two entries, because ChooseFromMenu taps the sub-menu button without
    // waiting for it.
    game.UntilIdle();
    game.ChooseFromMenu("Guide");
    game.Answer("Back", "home-guide");
    game.UntilIdle();
    game.ChooseFromMenu("Tricks");
    game.Answer("Frame/Back", "home-tricks");
    game.UntilIdle();
    game.TapObject("SubMenu");
    game.Answer("CloseMenu");
    game.UntilIdle();

    game.ChooseFromMenu("Rename");
    game.Answer("NameInputWindow/Frame/Field");
    // The typed letters are added to the name already in the field: "Mochi" and "ta" give the
    // "Mochita" expected below.
    game.Run("type \"ta\"\nkey enter");
    game.Answer("NameInputWindow/Frame/Yes", "home-rename");
    game.UntilIdle();
    EXPECT_EQ(game.TextOf("Top/Name/Text"), "Mochita");

    game.ChooseFromMenu("Options");
    game.Answer("Music/Switch");
    game.Wait(10);
    game.TourShot("home-options");
    EXPECT_TRUE(game.Player().isBGMMuteFlg);
    EXPECT_FALSE(game.Player().isSFXMuteFlg);
    // Checks that the switch is also drawn as stored: the knob of the muted music lies 100 to the
    // left of the knob of the effects, which stay on.
    EXPECT_EQ(game.FindObject("Effects/Switch/Knob")->rect.x - game.FindObject("Music/Switch/Knob")->rect.x, 100);

    game.TapObject("ToTitle");
    game.UntilState(eGameState::eTitle);
    // This second start leads to an idle home without the pet having to be woken, which is why
    // neither GetUp nor WakePet is used here.
    game.Answer("TouchStart");
    game.UntilIdle();
    EXPECT_TRUE(game.FindObject("Care/Food"));
    EXPECT_FALSE(game.FindObject("ToTitle"));
}

TEST_P(HomeInBothLanguages, TheNextMorningBringsNewsAGreetingAndPresents) {
    SavedGame save = Save();
    save.adjust = [](Global& player, PetModelManager&) {
        player.m_SpecialItemWindowPrintCount = 4;
        // With the no-print flags cleared the notices come up again, and CloseNotices below has
        // something to close.
        player.isTodayInfomationNoPrintArray_Two.fill(false);
    };
    HomeGame game(save);
    // The clock moves once the game is built and before the title is touched, so the saved game
    // belongs to the day before the one that starts here.
    game.Run(fmt::format("clock +{}", kDay));  // A Tuesday, which has the roulette.

    game.Answer("TouchStart");
    game.Answer("SpecialItemInfomationWindow/Frame/Close", "morning-special-items");
    game.CloseNotices();
    game.Answer("HouseAdClose");
    game.WakePet();
    // The skip button must be offered but is not tapped. Unlike GetUp, this test lets the getting
    // up play to its end.
    game.Run("wait 90\nexpect object Skip");
    game.TourShot("morning-getting-up");
    game.UntilState(eGameState::eMainManu);
    game.Until([&] { return game.Pet().m_Affection->isNowTalkTime(); });
    game.Wait(40);
    game.TourShot("morning-greeting");

    const DateTime today = TimeManager::GetInstance().GetLagMixTime().Date();
    // True means that today's turn at the wheel is still to come. It becomes false once the taps
    // have carried the morning past the roulette.
    EXPECT_TRUE(game.Player().CheckWheelGamePlay(today));
    game.TapUntilIdle("morning-event");
    EXPECT_FALSE(game.Player().CheckWheelGamePlay(today));
    EXPECT_GT(game.Player().Coin, save.coins) << "the first day of a streak";
    EXPECT_EQ(game.ShownCoins(), std::to_string(game.Player().Coin));
}

TEST(HomeMorning, TheStatusBarAnswersNothingUntilThePetIsUp) {
    HomeGame game;
    const auto tintOf = [&](const char* button) { return game.FindObject(button).value().sprite->Tint(); };
    game.TapObject("TouchStart");
    game.Answer("HouseAdClose");
    game.Wait(30);
    // While the pet sleeps, the tap on the coin shop must change nothing, so the mode is still the
    // one of the plain main game.
    game.Run("tap @Top/CoinShop\nwait 10");
    EXPECT_EQ(game.Main().m_eGameModeState, eMODE_STATE::eMAINGAME_MODE);

    game.WakePet();
    game.Answer("Skip");
    game.UntilState(eGameState::eMainManu);
    game.TapUntilIdle();
    for (const char* button : {"Top/CoinShop", "Top/Exchange", "Top/SubMenu"})
        EXPECT_EQ(tintOf(button), Consts::DEFAULT_COLOR) << button;
}

TEST(HomeStatusBar, LooksLiveJustWhereItAnswers) {
    HomeGame game;
    game.GoHome();
    // Read as a row of the lead shop, the coin shop, the exchange, the pet shop and the sub-menu; x is greyed.
    const auto greyed = [&] {
        std::string row;
        // The order of this list gives the place in the row: in "---x-" only the fourth button,
        // the pet shop, is greyed.
        for (const char* button : {"Top/LeadShop", "Top/CoinShop", "Top/Exchange", "Top/PetShop", "Top/SubMenu"})
            row += game.FindObject(button).value().sprite->Tint() == Consts::DONT_TOUCH_COLOR ? 'x' : '-';
        return row;
    };
    game.Run("wait 1");
    EXPECT_EQ(greyed(), "-----");

    // An overlay greys the pet shop while it stands; the windows of home itself grey nothing.
    const struct {
        const char* window;
        const char* open;
        const char* close;
        const char* row;
    } windows[] = {
        {"the exchange", "tap @Top/Exchange", "tap @Frame/Close", "-----"},
        {"the walk question", "tap @Walk", "tap @Frame/No", "-----"},
        {"the sub-menu", "tap @SubMenu", "tap @CloseMenu", "-----"},
        {"the options", "tap @SubMenu\nwait 30\ntap @Buttons/Options", "tap @CloseOptions", "---x-"},
    };
    // Each window is read while open and again after closing, so greying that outlasts its window
    // is reported under "after". The options are reached through the sub-menu, so their row also
    // shows that the menu handed over properly.
    for (const auto& [window, open, close, row] : windows) {
        game.Run(std::string(open) + "\nwait 30");
        EXPECT_EQ(greyed(), row) << window;
        game.Run(std::string(close) + "\nwait 30");
        EXPECT_EQ(greyed(), "-----") << "after " << window;
    }

    game.Run("tap @Top/PetShop\nuntil state ePetShopZwei\nwait 60");
    EXPECT_EQ(greyed(), "-----") << "the pet shop";
    game.Run("tap @Home\nuntil state eMainManu\nwait 60\ntap @Care/Food\nuntil state eMeal\nwait 60");
    EXPECT_EQ(greyed(), "---x-") << "a care screen";
}

TEST(HomeMorning, ALongAbsenceAndTheFirstAnniversaryArePaidAndShown) {
    HomeGame game({.leads = 0, .adjust = [](Global& player, PetModelManager&) {
                       // Exactly seven days back is enough for a long absence and its three leads.
                       // The next test comes back one hour sooner and gets none.
                       player.m_LastLoginCheckTime = player.m_LastLoginCheckTime.AddDays(-7);
                       player.m_PlayStartDate = player.m_PlayStartDate.AddDays(-365);
                       player.m_MonthbyMonthLoginMemory.clear();
                   }});
    game.GetUp();
    game.TapUntilIdle("morning-present");
    EXPECT_EQ(game.Player().TotalLife(), 3);
    // 1000 is what the saved game starts with, 300 and 500 are what this morning must add at
    // least. The comparison leaves room for other rewards of the day, such as the 10 coins of a
    // streak's first day.
    EXPECT_GE(game.Player().Coin, 1000 + 300 + 500);
    EXPECT_EQ(game.ShownCoins(), std::to_string(game.Player().Coin));
}

TEST(HomeMorning, TheReviewIsAskedForAfterAWeekAndPaidForOnReturn) {
    HomeGame game({.leads = 0, .adjust = [](Global& player, PetModelManager&) {
                       // Seven days back and 60 minutes forward again make 6 days and 23 hours,
                       // just under the long absence, so no leads mix into the result.
                       player.m_LastLoginCheckTime = player.m_LastLoginCheckTime.AddDays(-7).AddMinutes(60);
                       player.m_PlayStartDate = player.m_PlayStartDate.AddDays(-14);
                       player.m_isTodayReviews = false;
                   }});
    game.GetUp();
    game.TapUntilReview();
    // Read only now, with the review window open, because the morning may already have paid other
    // coins. The difference below is then the 300 for the review alone.
    const int coins = game.Player().Coin;
    game.Answer("Frame/Review", "morning-review");
    game.UntilIdle();
    EXPECT_EQ(game.Player().Coin, coins + 300);
    EXPECT_EQ(game.Player().TotalLife(), 0) << "an hour short of a long absence";
}

TEST_P(HomeInBothLanguages, AReviewerIsAskedOnceMore) {
    SavedGame save = Save();
    save.adjust = [](Global& player, PetModelManager&) { player.m_isReviewCheck = true; };
    HomeGame game(save);
    game.GetUp();
    game.TapUntilReview();
    const int coins = game.Player().Coin;
    // Turning the second request down still marks it as made, and pays nothing.
    game.Answer("NoReview", "morning-second-review");
    game.UntilIdle();
    EXPECT_TRUE(game.Player().m_isReviewCheckSecond);
    EXPECT_EQ(game.Player().Coin, coins);
}

TEST(HomeMorning, APlayerWhoIsStuckIsOfferedTheReview) {
    HomeGame game({.coins = 0, .leads = 0, .adjust = [](Global& player, PetModelManager& pet) {
                       player.m_convenienceIntList.at(0) = 5;
                       player.m_RescueReview = Clock::Now().AddMonths(-1);
                       pet.fHangryPoint = pet.fHappyPoint = 40;
                   }});
    game.GetUp();
    game.TapUntilReview();
    // The stamp moves from a month ago to today once the request is shown. Only the dates are
    // compared, as the time of day may run on while the test plays.
    EXPECT_EQ(game.Player().m_RescueReview.Date(), Clock::Now().Date());
}

TEST_P(HomeInBothLanguages, TheSpecialEventAndTheDailyBoxFollowTheNotices) {
    SavedGame save = Save();
    save.options.clock = {2016, 9, 21, 9, 0, 0};  // A Wednesday, which has the box.
    save.adjust = [](Global& player, PetModelManager&) {
        player.m_LoginBonusMemory.clear();
        player.isTodayInfomationNoPrintArray_Two.fill(false);
    };
    HomeGame game(save);
    game.TapObject("TouchStart");
    game.CloseNotices();
    // The next window's close lies where the notice's did: later than a double click's second press.
    game.Wait(10);
    game.Answer("SpecialEventManager/Frame/Close", "morning-special-event");
    game.OpenBonusBox();
    // False means that the day's box has been taken; it is not a sign that the bonus failed.
    EXPECT_FALSE(game.Player().CheckTodayLoginBonusGet(save.options.clock));
}

TEST(HomeMorning, TheFirstOfAMonthOpensOneBox) {
    SavedGame save{.adjust = [](Global& player, PetModelManager&) { player.m_LoginBonusMemory.clear(); }};
    // Set on its own line because the clock lies inside the nested options. OpenBonusBox then
    // expects the house ad right after one box, which is what the test's name promises.
    save.options.clock = {2026, 9, 1, 9, 0, 0};
    HomeGame game(save);
    game.TapObject("TouchStart");
    game.OpenBonusBox();
    EXPECT_FALSE(game.Player().CheckTodayLoginBonusGet(save.options.clock));
    EXPECT_EQ(game.ShownCoins(), std::to_string(game.Player().Coin));
}

// One row of the growth table: the steps already taken, the GrowthResult to bring about, and what
// the player must have gained afterwards. As the test starts with no leads, leads is also the
// total expected.
struct Growth {
    const char* name;
    int stepsTaken;
    int pattern;
    int leads;
    int furniture;
};

class HomeGrowth : public testing::TestWithParam<Growth> {};
// The first two rows have only one half of what growth needs, full gauges or a step item, and earn
// nothing. The others grow and earn a lead. The last one grows after seven steps and gets a piece
// of furniture from the machine as well.
INSTANTIATE_TEST_SUITE_P(, HomeGrowth,
                         testing::Values(Growth{"GaugesOnly", 2, GrowthResult::eWaitsForStepItem, 0, 0},
                                         Growth{"ItemOnly", 7, GrowthResult::eStepItemArrived, 0, 0},
                                         Growth{"GaugesLast", 0, GrowthResult::eGrew, 1, 0},
                                         Growth{"ItemLast", 5, GrowthResult::eGrewAfterWaiting, 1, 0},
                                         Growth{"Both", 4, GrowthResult::eGrewWithNewStepItem, 1, 0},
                                         Growth{"Furniture", 7, GrowthResult::eGrew, 1, 1}),
                         [](const auto& info) { return info.param.name; });

void TakeSteps(Global& player, int count) {
    for (int step = 0; step < count; ++step) {
        player.AddCarePoint(5);
        player.CarePresentDisplace();
    }
    // Drops any free ticket the steps may have brought, so that it cannot change what the next
    // growth shows. A test that wants a ticket must set it after this has run.
    player.m_PetFreeTicket = 0;
}

// Sets up the pet and the player so that the next entry into home comes to the given pattern. Call
// it before that entry, while the game is not at home.
void ArrangeGrowth(HomeGame& game, int pattern) {
    Global& player = game.Player();
    // The gauges are below full in just two patterns. In eStepItemArrived the item is there but
    // the pet is not ready; in eGrewAfterWaiting the gauges have sunk to 60, and the full-charge
    // flag below remembers that they were full.
    const bool areGaugesFull = pattern != GrowthResult::eStepItemArrived && pattern != GrowthResult::eGrewAfterWaiting;
    SetGauges(game.Pet(), areGaugesFull ? 100 : 60);
    game.Pet().m_InvalidGrowTime = Clock::Now();
    player.m_isFullChargeFlag = pattern == GrowthResult::eGrewAfterWaiting;
    // Only the pattern that waits for its step item starts without one.
    player.SetStepItemNum(pattern == GrowthResult::eWaitsForStepItem ? 0 : 1);
    // This flag is all that sets eGrew apart from eGrewWithNewStepItem here: both have gauges at
    // 100, one step item and no full-charge flag.
    if (pattern == GrowthResult::eGrew) player.m_isStepUpNow = false;
}

// Needs the machine to be on its way, since it waits for the lever. It ends with the tap on the
// message's button, and what follows is left to the caller.
void OpenCapsule(HomeGame& game, const std::string& shot) {
    game.Run("until object Lever\nwait 40");
    game.TourShot("growth-machine");
    Resident(game).PullLever();
    game.Answer("Message/Ok", shot);
}

TEST_P(HomeGrowth, BringsItsPresentAndReturnsTheButtons) {
    const Growth& growth = GetParam();
    HomeGame game(
        {.leads = 0, .adjust = [&](Global& player, PetModelManager&) { TakeSteps(player, growth.stepsTaken); }});
    game.GoHome();
    const int furniture = game.Player().GetFunitureOwnerNum();

    // Home must be left before the growth is arranged, so that the pet grows on the return and not
    // in the middle of an idle screen.
    game.Enter(eGameState::eMeal);
    ArrangeGrowth(game, growth.pattern);
    game.Enter();
    // The waits add up, so the pictures show the scene 70, 120 and 180 frames after the return.
    for (const int frames : {70, 50, 60}) {
        game.Wait(frames);
        game.TourShot(fmt::format("growth-{}-{}", growth.name, frames));
    }
    // The machine waits for its lever and the message for its button, so both must be answered
    // before home can become idle.
    if (growth.furniture > 0) OpenCapsule(game, "growth-prize");
    game.UntilIdle();
    game.Wait(200);
    game.TourShot(fmt::format("growth-{}-done", growth.name));

    EXPECT_EQ(game.Player().TotalLife(), growth.leads);
    EXPECT_EQ(game.Player().GetFunitureOwnerNum(), furniture + growth.furniture);
    EXPECT_TRUE(game.FindObject("Arcade") && game.FindObject("Layout"));
    EXPECT_FALSE(game.FindObject("Message"));
}

TEST(HomeMorning, APetThatGrewOvernightIsStillGreetedWithTheMorningsEvents) {
    HomeGame game({.adjust = [](Global& player, PetModelManager& pet) {
        SetGauges(pet, 100);
        pet.m_InvalidGrowTime = Clock::Now();
        player.SetStepItemNum(1);
        player.m_isStepUpNow = false;
    }});
    game.GetUp();
    // One step item was put in before the start; growing uses it up, which proves that the pet
    // grew during the morning.
    EXPECT_EQ(game.Player().GetStepItemNum(), 0) << "the pet has not grown";
    game.Run("until object Frame/Today 4000");
    EXPECT_EQ(game.Player().Coin, 1010) << "the streak's first day";
}

TEST_P(HomeInBothLanguages, TheFirstGrowthEndsWithTheHelpOnDecorating) {
    SavedGame save = Save();
    // Clears this one bit and leaves the others, so the lesson on decorating is the only one
    // brought back.
    save.adjust = [](Global& player, PetModelManager&) { player.m_FirstTimeTutorialFlags &= ~Global::LAYOUT_TUTORIAL; };
    HomeGame game(save);
    ArrangeGrowth(game, GrowthResult::eWaitsForStepItem);
    game.Enter();
    game.Run("until object Note\ntour growth-note\nuntil no object Note\nwait 5");
    // Three drags of ten frames each move the help along before its text is tapped.
    for (int drags = 0; drags < 3; ++drags) game.Drag(10, {{0, -200}, {0, 350}});
    game.TourShot("growth-help");
    game.TapText(Text(TID_TUTORIAL_037));
    game.UntilIdle();
    EXPECT_TRUE(game.Player().IsFirstTimeTutorial(Global::LAYOUT_TUTORIAL));
    EXPECT_TRUE(game.FindObject("Arcade") && game.FindObject("Layout"));
}

TEST_P(HomeInBothLanguages, AFreeTicketLeadsToThePetShop) {
    SavedGame save = Save();
    save.adjust = [](Global& player, PetModelManager&) {
        TakeSteps(player, 3);
        player.m_FirstTimeTutorialFlags &= ~Global::FREE_PET_TICKET_2;
    };
    HomeGame game(save);
    ArrangeGrowth(game, GrowthResult::eGrew);
    // Comes after the game is built, because TakeSteps sets the tickets to zero while the save is
    // being adjusted.
    game.Player().m_PetFreeTicket = 1;
    game.Enter();
    OpenCapsule(game, "growth-ticket");
    game.UntilState(eGameState::ePetShopZwei);
}

TEST(HomeLessons, GrowthDoesNotCarryAwayTheArcadeButton) {
    HomeGame game({.adjust = [](Global& player, PetModelManager&) {
        player.m_FirstTimeTutorialFlags &= ~Global::GAMECENTER_TUTORIAL;
    }});
    ArrangeGrowth(game, GrowthResult::eGrew);
    game.Enter();
    game.Wait(60);
    game.Answer("Arcade", "lesson-arcade");
    EXPECT_EQ(game.Main().m_eGameState, eGameState::eStroke);
    // Shows that the growth really took place, so the arcade button was tested with both the
    // lesson and the growth under way.
    EXPECT_EQ(game.Player().NowCarePointUpCount(), 1);
}

TEST(HomeLessons, TheShopsRestGreyedDuringALessonAndTheExchangeOpensNothing) {
    HomeGame game({.adjust = [](Global& player, PetModelManager&) {
        player.m_FirstTimeTutorialFlags &= ~Global::GAMECENTER_TUTORIAL;
    }});
    game.Enter();
    game.Wait(60);
    const auto tintOf = [&](const char* button) { return game.FindObject(button).value().sprite->Tint(); };
    for (const auto& [button, tint] : {std::pair{"Top/LeadShop", Consts::DONT_TOUCH_COLOR},
                                       {"Top/CoinShop", Consts::DONT_TOUCH_COLOR},
                                       {"Top/Exchange", Consts::DEFAULT_COLOR}})
        EXPECT_EQ(tintOf(button), tint) << button;
    // The exchange keeps its normal colour during the lesson, so its tint cannot show that it is
    // closed. Only a tap that opens nothing does.
    game.Run("tap @Top/Exchange\nwait 5\nexpect no object Frame/6/Button");
}

TEST(HomeLessons, StrokingEarnsItsLeadWithoutTheServerAndTheWalkIsFree) {
    // Fewer than the lesson's leads, which it tops up, so that the stroke can earn one.
    HomeGame game({.leads = 1, .hasSeenLessons = false});
    Http::SetOffline(true);
    // The game is paused and resumed while offline so that it has no server time, and the
    // assertion after it makes sure of that before any stroking begins.
    game.Run("pause\nresume\nwait 5");
    ASSERT_FALSE(MyMobileBackEnd::isServerTimeGet());

    // The finger goes down before home is entered and stays down until the lead is earned.
    game.Down({0, -100});
    game.Enter();
    game.TourShot("lesson-stroke");
    // Read after the lesson has topped up the leads, so the final check counts the stroke's lead
    // alone.
    const int leads = game.Player().TotalLife();
    for (int frame = 0; frame < Driver::kPatience && !game.FindText("You got a leash!"); ++frame) {
        // Swings the finger 40 to either side of the middle. At 8 degrees a frame one full stroke
        // takes 45 frames.
        game.Move({40 * SinDegrees(8.f * static_cast<float>(frame)), -100});
    }
    game.Up();
    EXPECT_FALSE(game.FindObject("CirclingHand"));

    game.Answer("Walk", "lesson-walk");
    game.UntilState(eGameState::eTutorialMaze);
    // One lead more than before, although the walk has begun: the stroke's lead was kept and the
    // walk took none.
    EXPECT_EQ(game.Player().TotalLife(), leads + 1);
}

TEST_P(HomeInBothLanguages, AWalkCostsALeadOnlyOnceItIsConfirmed) {
    SavedGame save = Save();
    save.leads = 1;
    HomeGame game(save);
    game.GoHome();
    game.TapObject("Walk");
    game.Answer("SanpoGoCheckWindow/Frame/No", "home-walk-question");
    game.UntilIdle();
    EXPECT_EQ(game.Player().TotalLife(), 1);

    game.TapObject("Walk");
    game.Answer("SanpoGoCheckWindow/Frame/Yes");
    game.UntilState(eGameState::eStart);
    EXPECT_EQ(game.Player().TotalLife(), 0);
}

TEST_P(HomeInBothLanguages, AnEmptyPurseBringsTheHintAtFreeCoinsFiveTimes) {
    SavedGame save = Save();
    save.coins = 30;
    HomeGame game(save);
    game.GoHome();
    game.TourShot("home-coin-hint");
    // The first visit is the GoHome above; each pass checks the current visit and then leaves and
    // returns for the next. The arrow is there on visits 1 to 5 and gone on visit 6.
    for (int visit = 1; visit <= 6; ++visit) {
        EXPECT_EQ(game.FindObject("GuideArrow").has_value(), visit <= 5) << "visit " << visit;
        game.Enter(eGameState::eMeal);
        game.GoHome();
    }
}

TEST_P(HomeInBothLanguages, TheHintAtFreeCoinsGoesOnceTheExchangeOpens) {
    SavedGame save = Save();
    save.coins = 30;
    HomeGame game(save);
    game.GoHome();
    // Asserted first, as its absence after the tap would otherwise prove nothing.
    ASSERT_TRUE(game.FindObject("GuideArrow"));
    game.Run("tap @Top/Exchange\nwait 10\ntour home-coin-hint-followed");
    EXPECT_FALSE(game.FindObject("GuideArrow"));
}

TEST_P(HomeInBothLanguages, WithoutALeadAFriendIsSuggestedAndThereIsNoWalk) {
    SavedGame save = Save();
    save.leads = 0;
    HomeGame game(save);
    game.Player().m_StrokeLimitCount = 0;
    game.Player().m_StrokeLimitTimer = TimeManager::GetInstance().GetLagMixTime();
    game.GoHome();
    game.TourShot("home-without-leads");
    EXPECT_TRUE(game.FindObject("FriendHint"));
    EXPECT_TRUE(game.FindObject("StrokeHint/Free"));

    game.TapObject("Walk");
    // Without a lead the walk button goes to the charge mode instead of asking whether to walk.
    EXPECT_EQ(game.Main().m_eGameModeState, eMODE_STATE::eCHARGE_MODE);
}

TEST(HiddenSequences, GrantOnlyAfterTenRightPressesInARow) {
    using enum HiddenSequences::eCHEAT_TAG;
    using enum HiddenSequences::Grant;
    HiddenSequences memory;
    // Returns what the last press alone granted; a grant by an earlier press would be overwritten
    // and not noticed.
    const auto press = [&](const std::vector<HiddenSequences::eCHEAT_TAG>& tags) {
        HiddenSequences::Grant last = eNone;
        for (const auto tag : tags) last = memory.Push(tag);
        return last;
    };
    // Both sequences share these nine presses, and the tenth decides: eFuniture grants leads,
    // eFriend grants coins.
    const std::vector<HiddenSequences::eCHEAT_TAG> firstNine = {eO, eO, eS, eS, eFuniture, eO, eS, eO, eS};
    const auto then = [&](HiddenSequences::eCHEAT_TAG last) {
        std::vector tags = firstNine;
        tags.push_back(last);
        return tags;
    };
    EXPECT_EQ(press(then(eFuniture)), eLeads);
    EXPECT_EQ(press(then(eFriend)), eCoins);
    // Opening and closing one window over and over is no secret.
    EXPECT_EQ(press(std::vector(10, eFriend)), eNone);
    EXPECT_EQ(press(std::vector(10, eO)), eNone);
    // A wrong press is forgotten with all before it, whichever sequence it was checked against.
    EXPECT_EQ(press({eO, eO, eFriend}), eNone);
    EXPECT_EQ(press(then(eFriend)), eCoins);
    // The right ten with one eFriend slipped in after the third. If only the wrong press were
    // dropped, this would grant the leads; as everything before it is dropped too, nothing comes.
    EXPECT_EQ(press({eO, eO, eS, eFriend, eS, eFuniture, eO, eS, eO, eS, eFuniture}), eNone);
    EXPECT_EQ(press(then(eS)), eNone);
    EXPECT_EQ(press(then(eFuniture)), eLeads);
}

TEST(HiddenSequences, PayOutOnTheHomeScreen) {
    HomeGame game({.leads = 1});
    game.GoHome();
    // Waits for an idle home after each visit, so that the next button is not tapped while a
    // window is still closing.
    const auto visit = [&](const std::string& button, const std::string& wayBack) {
        game.TapObject(button);
        game.Answer(wayBack);
        game.UntilIdle();
    };
    const std::string coins = game.ShownCoins();
    for (int press = 0; press < 10; ++press) visit("Friends", "FriendBack");
    EXPECT_EQ(game.ShownCoins(), coins);

    // m the sub-menu, s the coin shop, r the room's layout, f the friends.
    for (const char press : std::string_view("mmssrmsmsr"
                                             "mmssrmsmsf")) {
        // The letters follow the shared nine presses of the test above, so the first ten end in
        // the room and the second ten at the friends.
        if (press == 'm') visit("SubMenu", "CloseMenu");
        if (press == 's') visit("CoinShop", "Close");
        if (press == 'f') visit("Friends", "FriendBack");
        // The layout is a screen of its own and not a window over home, so it is left by entering
        // home again.
        if (press != 'r') continue;
        game.TapObject("Layout");
        game.UntilState(eGameState::eLayoutChange);
        game.GoHome();
    }
    // The one lead of the saved game and ten from the first sequence; the second sequence then
    // pays the 1000 coins.
    EXPECT_EQ(game.Player().TotalLife(), 11);
    EXPECT_EQ(game.ShownCoins(), std::to_string(std::stoi(coins) + 1000));
    EXPECT_EQ(game.Player().Coin, std::stoi(coins) + 1000) << "paid and saved before it is counted up";
}

TEST(HomeButtons, AChangeOfPetFlipsTheCareButtonsAndSpinsTheName) {
    HomeGame game;
    game.GoHome();
    const Ref<MainMenuWindow> window = game.Find<MainMenuWindow>();
    const Rect before = game.FindObject("Food/Gauge")->rect;
    // Counted before the flip and again at the end, so a sprite left behind by the animation would
    // show up.
    const size_t sprites = window->Owner().GetAllBelow<Sprite>().size();

    window->CategoryButtonProductInitialize();
    game.Main().Hud().SetPetNameAndAction("Kinako");
    game.Until([&] { return window->Product_CategoryButton(); }, 40);
    // The old name must still stand when the buttons have finished turning; the new one appears
    // within the next 20 frames.
    EXPECT_EQ(game.TextOf("Top/Name/Text"), "Mochi");
    game.Wait(20);
    EXPECT_EQ(game.TextOf("Top/Name/Text"), "Kinako");
    EXPECT_NEAR(game.FindObject("Food/Gauge")->rect.y, before.y, 0.01);
    EXPECT_NEAR(game.FindObject("Food/Gauge")->rect.height, before.height, 0.01);
    EXPECT_EQ(window->Owner().GetAllBelow<Sprite>().size(), sprites);
}

/// Each button that opens a screen or a window, double-clicked: the second press is none of what it opened. The Game
/// Arcade button lies under the arcade's close button, and the Room button under the layout's first tab.
TEST(HomeButtons, ADoubleClickOnAnyDoorOpensItAndUndoesNothing) {
    using enum eGameState;
    // The button is either a fixed position or, after an @, the name of an object. What is shown
    // proves that the door is open, and for windows over home it is also the button that closes
    // them again.
    struct Door {
        std::string button;
        eGameState screen;
        const char* shown;
    };
    const Door doors[] = {{"200 250", eStroke, "CloseGameCenter"},
                          {"70 250", eLayoutChange, "WonTab"},
                          {"@SubMenu", eMainManu, "CloseMenu"},
                          {"@CoinShop", eMainManu, "Close"},
                          {"@Friends", eMainManu, "FriendBack"}};
    HomeGame game;
    for (const auto& [button, screen, shown] : doors) {
        for (const int gap : {1, 20, 45}) {
            game.GoHome();
            std::string spot = button;
            if (spot.starts_with('@')) {
                // The place is worked out once, before the first press. Both presses then fall on
                // the same point, even if the button has moved or gone by the second.
                const Vec2 centre = game.FindObject(spot.substr(1)).value().rect.Centre();
                spot = fmt::format("{} {}", centre.x, centre.y);
            }
            game.Run(fmt::format("down {0}\nup\nwait {1}\ndown {0}\nup\nwait 200", spot, gap));
            EXPECT_EQ(game.Main().m_eGameState, screen) << button << ", " << gap << " frames apart";
            EXPECT_TRUE(game.FindObject(shown)) << button << ", " << gap << " frames apart";
            // Only a window over home is closed by hand; the other screens are left by the GoHome
            // of the next pass.
            if (game.Main().m_eGameState == eMainManu && game.FindObject(shown)) game.TapObject(shown);
            game.Wait(60);
        }
    }
    // A press that comes later is the player's own.
    game.GoHome();
    // 60 frames is longer than the widest gap tried above, so the second press counts and hits the
    // arcade's close button, which lies at the same place.
    game.Run("tap 200 250\nwait 60\ntap 200 250");
    game.UntilState(eMainManu, 60);
}

// The parameter is the value given to all four gauges.
class ComingHome : public testing::TestWithParam<float> {};

/// Running in, it is kept looking well; standing by while the morning's windows open, it shows how it feels.
TEST_P(ComingHome, ThePetShowsWhetherItIsIll) {
    const float gauges = GetParam();
    SavedGame save;
    save.adjust = [=](Global&, PetModelManager& pet) { SetGauges(pet, gauges); };
    PreparedGame game(save);
    game.Enter(eGameState::eGotoBed);
    game.Wait(60);
    // Changes the state directly, so the pet comes home without the taps that would wake it.
    game.Main().i_ChangeState(eGameState::eMainManu);
    game.Wait(400);
    // The action read below means something only while the welcome lasts, so the test stops here
    // if home is already idle.
    ASSERT_FALSE(Resident::isHomeIdle()) << "the welcome should still be going on";
    // 40 divides the two poses: the run with 10 expects Idle_Stand_B, the run with 80 expects
    // Idle_Stand_N.
    const std::string idle = gauges < 40 ? "Idle_Stand_B" : "Idle_Stand_N";
    EXPECT_EQ(game.Pet().m_PetModel->GetNowAction(), idle);
}

INSTANTIATE_TEST_SUITE_P(HomeMorning, ComingHome, testing::Values(10.f, 80.f));

TEST(HomeRoaming, TheCameraTurnsTowardThePetAtMostFourTenthsOfADegreeAFrame) {
    HomeGame game;
    game.GoHome();
    const Object& camera = game.Main().m_ModelCamera->Owner();
    game.Pet().SetPetPosition(8, 0, 3);
    float turned = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const float before = camera.LocalAngles().y;
        game.Wait(1);
        const float step = std::abs(DeltaAngle(before, camera.LocalAngles().y));
        // The small addition allows for rounding in the float angles.
        EXPECT_LE(step, 0.4f + 1e-4f) << "frame " << frame;
        turned += step;
    }
    // At full speed 30 frames would turn the camera by 12 degrees, so it must cover more than half
    // of that. Without this check a camera that stood still would pass.
    EXPECT_GT(turned, 6) << "it follows a pet far to the side";
}

TEST(StatusBar, CountsCoinsInThirtyFramesAndStopsAtTheValueShown) {
    HomeGame game({.coins = 0});
    game.GoHome();
    PlayerUI& bar = game.Main().Hud();

    bar.SetCalcCoinUpdater(300);
    game.Wait(10);
    // Ten of the thirty frames have run, so a third of the way from 0 to 300 is shown.
    EXPECT_EQ(game.ShownCoins(), "100");
    // The new goal equals the number shown at this moment, so the count must stop there and not
    // run on to 300.
    bar.SetCalcCoinUpdater(100);
    game.Wait(40);
    EXPECT_EQ(game.ShownCoins(), "100");

    bar.SetCalcCoinUpdater(7);
    // Counting down works as well; one frame more than the thirty makes sure that the end is
    // reached.
    game.Wait(31);
    EXPECT_EQ(game.ShownCoins(), "7");
    EXPECT_TRUE(bar.CheckEndCalcCoinUpdate());
}

TEST(PullUpMenu, SlidesUpAndIgnoresItsFirstButtonWithoutALead) {
    HomeGame game({.leads = 0});
    const auto menu = Templates::Instantiate<DogTouchInterface>("Main/Component/DogTouchInterface");
    menu->SetPullupAnim();
    game.Wait(5);
    EXPECT_TRUE(menu->isEndAnimation());

    // Presses and lifts the finger over a button's centre, then asks the menu which button that
    // chose; -1 stands for none.
    const auto releaseOver = [&](const std::string& button) {
        game.Down(game.FindObject("Buttons/" + button)->rect.Centre());
        game.Up();
        return menu->TouchSelectMenuButton();
    };
    EXPECT_EQ(releaseOver("Walk"), -1);
    EXPECT_EQ(releaseOver("Toys"), 2);
}

}  // namespace
}  // namespace fluffin
