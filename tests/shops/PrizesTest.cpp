/*
 * Plays the daily streak, the login boxes, the roulette and the fishing game, and checks the
 * player's coins, lives and items against what the screen shows. Some tests drive a whole started
 * game with script lines, others create one component and step it themselves. A prize is paid
 * before its animation is over, so the tests look at the player first and then make sure that the
 * rest of the show neither changes nor repeats the payment. Where several days matter, the days
 * share a data folder and the clock in the save moves on.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "Version.h"

#include "frame/Global.h"
#include "frame/MainResourceManager.h"
#include "frame/TimeManager.h"
#include "frame/consts/Items.h"
#include "frame/consts/ToInt.h"
#include "frame/data/CommonPetData.h"
#include "frame/save/FileHeader.h"
#include "online/notices/InfomationWindow.h"
#include "pet/PetModelManager.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/BinaryWriter.h"
#include "server/Database.h"
#include "shops/prizes/ConnectLoginWindow.h"
#include "shops/prizes/FishingGame.h"
#include "shops/prizes/LoginBonus.h"
#include "shops/prizes/WheelChipBase.h"
#include "shops/prizes/WheelManager.h"
#include "support/PreparedGame.h"

namespace fluffin {
namespace {

using enum Consts::eItemTypes;
using testing::Contains;

// Both the index into FoodItems and the frame of the food icon, so one number checks the stock and
// the picture.
constexpr int kPartyCake = 36;
const DateTime kMonday{2026, 5, 11, 9, 0, 0};

// Adds up the stock of all four item types, so a test can tell that one item came in without
// knowing which.
int ItemsOwned(const Global& player) {
    int count = 0;
    for (const auto& stock : {player.FoodItems, player.DrugItems, player.ToysItems, player.BathItems}) {
        count += std::accumulate(stock.begin(), stock.end(), 0);
    }
    return count;
}

// The pointer is where a chip's angle is 180 degrees, give or take one: a chip at 179.4 counts,
// one at 178 does not. A wheel that stops with no chip there fails the test by the exception.
Object& ChipUnderPointer(const Driver& game) {
    for (const Ref<WheelChipBase>& chip : game.All<WheelChipBase>()) {
        if (std::abs(DeltaAngle(chip->Owner().Angles().z, 180)) <= 1) return chip->Owner();
    }
    throw DriverError("the wheel has stopped between two chips");
}

// Goes from the title to the streak window and stops there, with the window still open. The day
// only names the picture. Which day the game takes it for depends on the clock in the save.
void WakeUpToStreak(PreparedGame& game, int day) {
    game.Run("tap @TouchStart\nuntil object HouseAdClose\nwait 40\ntap @HouseAdClose");
    game.Run("wait 60\ntap 0 -40\ntap 0 -40\nuntil object Skip\nwait 40\ntap @Skip");
    game.Run(fmt::format("until object Frame/Today 4000\nwait 10\ntour streak-{}", day));
}

class Prizes : public testing::TestWithParam<std::string> {
protected:
    // The breed goes with the language, so the two runs cover the cat in Japanese and the dog in
    // English.
    static SavedGame Save() {
        SavedGame save{.breed = GetParam() == "ja" ? kCat : kDog};
        save.options.settings.language = GetParam();
        save.options.clock = kMonday;
        return save;
    }
};
INSTANTIATE_TEST_SUITE_P(, Prizes, testing::Values("en", "ja"), [](const auto& info) { return info.param; });

TEST(Streak, FiveDaysInARowPayCoinsAndTheSixthSpinsTheRoulette) {
    const auto folder = Driver::ScratchFolder();
    // Day 1 is kMonday itself, so day 3 is 13 May. The folder is the same for each day.
    const auto saveOn = [&](int day) {
        SavedGame save;
        save.options.clock = kMonday.AddDays(day - 1);
        save.options.settings.dataFolder = folder;
        return save;
    };
    for (int day = 1; day <= 5; ++day) {
        // With a process for each day, nothing in memory reaches the next one. The streak has to
        // come back through the shared folder.
        Driver::InOwnProcess([&] {
            PreparedGame game(saveOn(day));
            WakeUpToStreak(game, day);
            // Day n pays 10 * n on top of a purse that starts at 1000 again: 1010 on day 1, 1050
            // on day 5.
            game.Run(fmt::format("tap 0 0\nuntil no object Frame/Today 10\nexpect coins {}", 1000 + 10 * day));
        });
    }

    PreparedGame game(saveOn(6));
    // The roulette gives either an item or a life, so the sum of both grows by one whatever is
    // drawn. It has to be taken before the streak window opens, because that is when the prize is
    // paid.
    const int prizes = ItemsOwned(game.Player()) + game.Player().TotalLife();
    WakeUpToStreak(game, 6);
    EXPECT_EQ(ItemsOwned(game.Player()) + game.Player().TotalLife(), prizes + 1) << "paid as the window tells of it";
    game.Run("tap 0 0\nuntil object Wheel\nwait 30\ntour roulette-growing");
    const Ref<WheelManager> wheel = game.Find<WheelManager>();
    game.Until([&] { return wheel->isActionEnd(); });
    game.Run(
        "tour roulette-stopped\nwait 70\ntour roulette-result\nuntil no object Wheel\nwait 300\nexpect coins 1000");
    // Still one more than at the start: the turning wheel and its result window must not pay a
    // second time.
    EXPECT_EQ(ItemsOwned(game.Player()) + game.Player().TotalLife(), prizes + 1);
}

/// The sign-in that the streak waits for is made on the built-in server, whose store may fail to open a file for a
/// moment, at the start or later.
TEST(Streak, AStoreFileThatFailsToOpenForAMomentCostsNoDay) {
    // Both numbers go to Database::FailOpens as they are: {5, 2} starts at the fifth open and
    // fails two.
    struct Case {
        const char* name;
        int nth;
        int times;
    };
    for (const Case& fault : {Case{"the store itself", 1, 1}, Case{"three times in a row", 1, 3},
                              Case{"a later file of it", 3, 1}, Case{"later, twice", 5, 2}}) {
        SCOPED_TRACE(fault.name);
        SavedGame save;
        save.options.clock = kMonday;
        save.options.settings.dataFolder = Driver::ScratchFolder();
        ASSERT_NO_THROW(Driver::InOwnProcess([&] {
            PreparedGame game(save);
            WakeUpToStreak(game, 1);
        }));
        save.options.clock = kMonday.AddDays(1);
        ASSERT_NO_THROW(Driver::InOwnProcess([&] {
            // Set in the child process before the game starts, so the opens are counted from
            // start-up and the fault ends with the process.
            server::Database::FailOpens(fault.nth, fault.times);
            PreparedGame game(save);
            WakeUpToStreak(game, 2);
            // 1020 is the pay of a second day. Had the fault cost the streak its first day, this
            // would be 1010.
            game.Run("tap 0 0\nuntil no object Frame/Today 10\nexpect coins 1020");
        }));
    }
}

TEST_P(Prizes, TheLoginBoxOpensOnceAndOnlyThenLetsThePlayerGo) {
    SavedGame save = Save();
    // Puts back what the player has already seen, as the script waits for the notice first and for
    // the boxes after it.
    save.adjust = [](Global& player, auto&) {
        player.m_LoginBonusMemory.clear();
        player.isTodayInfomationNoPrintArray_Two.at(0) = false;
    };
    PreparedGame game(save);
    game.Run("tap @TouchStart\nuntil object NoticeClose\nwait 40\ntap @NoticeClose");
    // Close is tapped before a box is chosen and must do nothing, or there would be no box left to
    // tap.
    game.Run("until object Cover\nwait 90\ntap @Frame/Close\nwait 10\ntour login-boxes");
    // Box 3 holds 200 coins and 3 leads, which makes 1200 and 8. The tap on box 1, which holds 500
    // coins, must change nothing.
    game.Run("tap @Frame/3\nexpect coins 1200\nexpect leads 8\ntap @Frame/1\nwait 40\nexpect coins 1200");
    EXPECT_FALSE(game.Player().CheckTodayLoginBonusGet(kMonday)) << "paid as its box is chosen";
    game.Run("wait 30\ntour login-box-open\ntap @Frame/1\ntap @Frame/Close\nuntil no object Cover 10");
    game.Run("expect coins 1200\nexpect leads 8");
}

TEST_P(Prizes, FishingShowsTheCatchAndWaitsForATouch) {
    PreparedGame game(Save());
    game.Enter();
    const std::string& name = CommonPetData::getInstance().Item(eFOOD, kPartyCake).Name();
    const auto pond = MainResourceManager::CreateComponent<FishingGame>("Main/Component/FishingGame");
    pond->Initialize(Save().breed, eFOOD, kPartyCake, name);
    pond->GrimmWorld(100, -100);
    game.Run("wait 150\ntour fishing\ntap 0 0\nuntil object Splash\nwait 12\ntour fishing-bite\ntap 0 0");
    // The item's name on the screen is the sign that the catch is shown.
    game.Until([&] { return game.FindText(name).has_value(); });
    game.TourShot("fishing-catch");

    const Driver::Seen prize = game.FindObject("Icons/Food").value();
    EXPECT_EQ(prize.sprite->Frame(), kPartyCake);
    EXPECT_LE(glm::length(prize.rect.Centre()), 10);
    // The catch stays until it is touched, however long that takes.
    EXPECT_FALSE(pond->isEnd());
    game.Tap(Vec2(0, 0));
    EXPECT_TRUE(pond->isEnd());
}

TEST(LoginBox, EachBoxHoldsWhatItShows) {
    PreparedGame game;
    Global& player = game.Player();
    // With Main disabled the loop below calls BoxOpenProduct itself, once a frame.
    game.Main().SetEnabled(false);
    // Lives, coins and party cakes, in the order of the boxes: the fourth row is Frame/3, with 3
    // lives and 200 coins.
    const std::vector<std::array<int, 3>> leadsCoinsCakes = {{5, 0, 0},   {0, 500, 0}, {0, 0, 1},
                                                             {3, 200, 0}, {2, 300, 0}, {0, 0, 1}};
    for (int box = 0; box < std::ssize(leadsCoinsCakes); ++box) {
        // Emptied for each box, so what the player has afterwards is exactly what the box held.
        player.Life = player.Coin = player.FoodItems.at(kPartyCake) = 0;
        const auto window = MainResourceManager::CreateComponent<LoginBonus>("Main/Component/LoginBonus");
        window->BoxOpenProductInit(kMonday);
        for (int frame = 0; frame < 80; ++frame) {
            if (frame == 10) {
                game.Down(game.FindObject(fmt::format("Frame/{}", box)).value().rect.Centre());
                game.Up();
            }
            window->BoxOpenProduct();
            game.Wait();
        }
        EXPECT_EQ((std::array{player.Life, player.Coin, player.FoodItems.at(kPartyCake)}), leadsCoinsCakes.at(box));
        window->Destroy();
        // A frame passes before the next window is created, whose boxes have the same names.
        game.Wait();
    }
}

TEST(Roulette, StopsOnTheChipThatWasPaid) {
    PreparedGame game({.coins = 0});
    Global& player = game.Player();
    for (int turn = 0; turn < 20; ++turn) {
        const Global before = player;
        // One spin both pays the player and steers the wheel, so the chip that ends under the
        // pointer can be held against the payment.
        const WheelSpin spin = WheelSpin::Draw(game.Pet().isCat(), player.Coin);
        spin.Pay(player, {});
        const WheelPrize& prize = spin.Prize();
        EXPECT_EQ(ItemsOwned(player), ItemsOwned(before) + (prize.isLead() ? 0 : 1));
        EXPECT_EQ(player.TotalLife(), before.TotalLife() + (prize.isLead() ? 1 : 0));
        const auto wheel = MainResourceManager::CreateComponent<WheelManager>("Main/Component/WheelManager");
        wheel->Inititialize(spin);
        game.Until([&] { return wheel->isActionEnd(); });

        Object& chip = ChipUnderPointer(game);
        EXPECT_EQ(chip.Find("Lead")->Get<Sprite>()->isVisible(), prize.isLead());
        if (!prize.isLead()) {
            const Consts::eItemTypes type = prize.ItemType();
            // The icons are children in the order of the item types, and the frame of the visible
            // one is the item's code.
            const Ref<Sprite> icon = chip.Find("Icons")->Children().at(ToInt(type))->Get<Sprite>();
            EXPECT_TRUE(icon->isVisible());
            EXPECT_EQ(player.ItemOwnerShipNum(type, icon->Frame()), before.ItemOwnerShipNum(type, icon->Frame()) + 1);
        }
        wheel->Destroy();
        game.Wait();
    }
}

TEST(Roulette, FavoursThePoor) {
    const std::vector<int> leads{0, 7}, top{1, 2, 3, 4}, middle{5, 6, 8, 9}, low{10, 11, 12, 13};
    // The cases sit on the edges of the bands, in rolls and in coins. With 300 coins a roll of 29
    // still gives leads, with 301 a roll of 20 is already past them. Any chip of the expected
    // group will do.
    const std::vector<std::tuple<int, int, std::vector<int>>> cases = {
        {300, 29, leads},  {300, 30, top},    {300, 89, middle}, {300, 90, low},     {301, 20, top},
        {301, 40, middle}, {1000, 19, leads}, {1001, 10, top},   {1001, 59, middle}, {1001, 99, low}};
    for (const auto& [coins, roll, chips] : cases) {
        EXPECT_THAT(chips, Contains(WheelLottery::DrawChip(coins, roll))) << coins << " coins, roll " << roll;
    }
}

TEST(Streak, CountsOnceADayAndPromisesNothingOnTheLastDay) {
    PreparedGame game;
    const DateTime today = TimeManager::GetInstance().GetLagMixTime().Date();
    InfomationWindow::InfomationLoad();
    // The entry ends today, so the window must not speak of tomorrow. The list has to be loaded
    // before its first entry can be changed.
    InfomationWindow::m_InfomationsList.at(0).m_EndDate = today + TimeSpan(23, 59, 0);
    const auto open = [] {
        return MainResourceManager::CreateComponent<ConnectLoginWindow>("Main/Component/ConnectLoginWindow");
    };
    ASSERT_TRUE(ConnectLoginWindow::isDuringCheck());
    const auto window = open();
    EXPECT_TRUE(window->CheckLoginBonus(false));
    window->StartAction();
    game.Run("wait 10\nexpect text \"10 GOLD\"\nexpect no text Tomorrow");
    EXPECT_FALSE(ConnectLoginWindow::isDuringCheck());
    // A new window on the same day finds the bonus already counted.
    EXPECT_FALSE(open()->CheckLoginBonus(false));
    EXPECT_EQ(game.Player().Coin, 1010);
}

TEST(Streak, AMissedDayBreaksItAndACutFileKeepsItsWholeEntries) {
    BinaryWriter file;
    // The count promises a million entries, but only four dates follow and the last one lacks a
    // byte. Reading must stop after the dates of days 0, 2 and 3.
    file.WriteInt32(1'000'000);
    for (const int day : {0, 2, 3, 4}) file.WriteDateTime(kMonday.AddDays(day));
    BinaryReader cut(file.Bytes().substr(0, file.Bytes().size() - 1));
    ConnectLoginRecord record;
    record.ReadBinary(cut, {FLUFFIN_VERSION, FLUFFIN_VERSION});
    // Days 2 and 3 make two in a row, and the missing day 1 cuts off day 0. The entry is from nine
    // o'clock and the question from 23, so only the date counts.
    EXPECT_EQ(record.i_ConnectLogindays(kMonday.AddDays(3).AddHours(14)), 2);
    EXPECT_FALSE(record.isLapDayCheck(kMonday.AddDays(4)));
}

}  // namespace
}  // namespace fluffin
