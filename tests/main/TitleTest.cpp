/*
 * Checks the title screen: what it shows and plays, when it lets the player in, and to which state
 * the start button leads. The situation is prepared before the game starts, through the clock, the
 * network switch, a version limit on the built-in server or a ready-made player. Tests that need
 * something stored use a scratch folder, written by a separate process and then opened by the game
 * under test.
 */
#include <gmock/gmock.h>

#include "frame/Global.h"
#include "frame/NativePlugin.h"
#include "pet/PetModelManager.h"
#include "platform/net/ServiceSettings.h"
#include "server/Server.h"
#include "server/Store.h"
#include "support/PreparedGame.h"
#include "texts/Text.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using namespace std::chrono_literals;

/// Gives the data folder's server a limit for this version.
Driver::Options WithLimit(std::chrono::year_month_day day, const char* language = "en") {
    // The limit is written in another process, so the game can know it from the folder alone. The
    // returned options carry that folder and have to be used for the Driver.
    Driver::Options options{.settings{.language = language}};
    options.settings.dataFolder = Driver::ScratchFolder();
    Driver::InOwnProcess(
        [&] { Session(options.settings).BuiltInServer()->Data().SetLimit(NativePlugin::GetVersionName(), day, {}); });
    return options;
}

class TitleIn : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Languages, TitleIn, testing::Values("en", "ja"));

TEST_P(TitleIn, ANewPlayerGetsMusicAnIdAndTheTutorial) {
    Driver game({.settings{.language = GetParam()}});
    game.Run("until text START 40\nwait 5");
    EXPECT_THAT(game.TakeSounds(), ElementsAre("TitleBGM"));
    // Asserted first, because the search for the text below makes sense only with a complete id.
    ASSERT_EQ(Global::GetInstance().m_FriendID.size(), 10u);
    EXPECT_TRUE(game.FindText("MyID:" + Global::GetInstance().m_FriendID));
    game.TourShot("title");

    // A tap in the middle of the screen must not start the game; the state is still eTitle 30
    // frames later.
    game.Run(
        "tap 0 0\nwait 30\nexpect state eTitle\ntap @TouchStart\nuntil state eTutorial 20\nexpect no object TitleBack");
    EXPECT_THAT(game.TakeSounds(), Contains("TITLE_TOUCH"));
}

TEST_P(TitleIn, ChristmasGivesWayToTheNewYearOnlyAfterItsDay) {
    Driver game({.settings{.language = GetParam()}, .clock = {2016, 12, 25, 23, 0, 0}});
    game.Run("until text START\ntour title-christmas");
    EXPECT_EQ(game.FindObject("TitleFrame")->sprite->Frame(), 0);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("Christmas_Jingle"));

    // One hour after 23:00 on the 25th is midnight, so the 26th already counts as after Christmas.
    // The title is entered again to make it choose anew.
    game.Run("clock +3600");
    MainManager::GetInstance().i_ChangeState(eGameState::eTitle);
    game.Run("wait 1\nuntil text START\ntour title-new-year");
    EXPECT_EQ(game.FindObject("TitleFrame")->sprite->Frame(), 1);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("TitleBGM"));
}

TEST_P(TitleIn, WithoutANetworkTheOnlyWayIsOut) {
    Driver game({.settings{.language = GetParam(), .isOffline = true}});
    game.Run("wait 200\nexpect no text START");
    EXPECT_TRUE(game.FindText(Text(TID_TITLE_004)));
    game.TourShot("title-offline");
    game.TapObject("EndButton");
    EXPECT_TRUE(game.hasQuit());
    // Here the button just quits, whereas an outdated version opens the store page as well.
    EXPECT_TRUE(game.OpenedLinks().empty());
}

TEST_P(TitleIn, AnOutdatedVersionLeadsToTheStore) {
    Driver game(WithLimit(2026y / 5 / 4, GetParam()));
    game.Run("wait 200\nexpect no text START");
    EXPECT_TRUE(game.FindText(Text(TID_TITLE_002)));
    game.TourShot("title-update");
    game.TapObject("EndButton");
    game.Wait();
    EXPECT_TRUE(game.hasQuit());
    EXPECT_THAT(game.OpenedLinks(), ElementsAre(ServiceSettings::Get().StorePage()));
    // An outdated version is stopped before the player is given an id.
    EXPECT_EQ(Global::GetInstance().m_FriendID, "");
}

TEST(Title, ALimitInTheYear2000IsALimitLikeAnyOther) {
    // A date this far back must not be taken for having no limit.
    Driver game(WithLimit(2000y / 1 / 1));
    game.Run("wait 200\nexpect no text START");
    EXPECT_TRUE(game.FindText(Text(TID_TITLE_002)));
    EXPECT_EQ(Global::GetInstance().m_FriendID, "");
}

TEST(Title, ThePetIsWokenOnceInARun) {
    PreparedGame game({.breed = kCat, .coins = 77, .leads = 2});
    EXPECT_TRUE(game.Pet().isCat());
    game.Run("expect coins 77\nexpect leads 2\ntap @TouchStart\nuntil state eGotoBed 20");
    game.TourShot("title-bedroom");

    game.Main().i_ChangeState(eGameState::eTitle);
    // The same button led to eGotoBed the first time; on the second visit to the title it goes
    // straight home.
    game.Run("wait 1\nexpect no text Loading\nuntil text START 25\nwait 49\ntap @TouchStart\nuntil state eMainManu 20");
}

TEST(Title, APlayerWhosePetIsInTheHotelGoesToThePetShop) {
    // Puts the pet into the hotel while the player is being prepared, before the title's button is
    // tapped.
    PreparedGame game({.adjust = [](Global&, PetModelManager& pet) { pet.PetPutIn(-1); }});
    game.Run("tap @TouchStart\nuntil state ePetShopZwei 20");
}

TEST(Title, PausingSavesThePlayer) {
    Driver::Options options;
    options.settings.dataFolder = Driver::ScratchFolder();
    Driver::InOwnProcess([&] {
        Driver game(options);
        Global::GetInstance().Coin = 321;
        game.Pause();
        // Ends the process without destructors, so the coins can have been saved by the pause and
        // not by an orderly end.
        std::_Exit(0);
    });
    Driver(options).Run("expect coins 321");
}

}  // namespace
}  // namespace fluffin
