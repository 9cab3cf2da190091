/*
 * Checks the dated presents and the morning windows against a running game. The presents tests set
 * the first day of play and the clock, let TakePresents collect whatever is due, and compare the
 * gains as one string. The window tests open each window in a small scene, look at its content and
 * close it. What has been taken or shown is remembered between steps, and the tests build on that,
 * so their dates cannot be freely reordered.
 */
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "frame/Global.h"
#include "frame/consts/Items.h"
#include "online/backend/MyMobileBackEnd.h"
#include "pet/record/PetRecord.h"
#include "talk/CalenderEvent.h"
#include "talk/SpecialEventManager.h"
#include "talk/SpecialItemInfomationWindow.h"
#include "texts/Text.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

using enum Consts::eItemTypes;

constexpr int kShiba = 1;
constexpr int kSiamese = 5;

Global& Player() {
    return Global::GetInstance();
}

/// Takes every present that is due, as the home screen does, and lists what the player gained.
std::string TakePresents(int breed = kShiba) {
    PetRecord pet;
    pet.PetID = breed;
    Global& player = Player();
    const std::pair<const char*, std::vector<int>*> stocks[] = {{"food", &player.FoodItems},
                                                                {"drug", &player.DrugItems},
                                                                {"toy", &player.ToysItems},
                                                                {"bath", &player.BathItems}};
    // Emptied first, so that whatever is there afterwards was gained in this call.
    player.Coin = player.Life = 0;
    for (const auto& [name, stock] : stocks) std::ranges::fill(*stock, 0);

    // Several presents can be due on one day, so the question is asked again after each. The limit
    // of five ends the loop even if something stays due.
    for (int i = 0; i < 5 && (CalenderEvent::TodayEventCheck() || CalenderEvent::LoginDurationCheker()); ++i) {
        CalenderEvent::GetBonusItems(pet.isCat());
    }

    std::string gains;
    if (player.Coin > 0) gains += fmt::format("{} coins ", player.Coin);
    if (player.Life > 0) gains += fmt::format("{} leads ", player.Life);
    for (const auto& [name, stock] : stocks) {
        for (size_t code = 0; code < stock->size(); ++code) {
            // Writes one word for each piece, so two of food 4 would read "food4 food4 ".
            for (int n = 0; n < (*stock)[code]; ++n) gains += fmt::format("{}{} ", name, code);
        }
    }
    return gains;
}

/// Moves the device's clock so that the server's shows that time.
void SetServerTime(DateTime time) {
    Clock::Freeze(time + MyMobileBackEnd::GetServerTimelag());
}

TEST(PresentsTest, EachDayOfTheServersCalendarGivesItsPresentsOnce) {
    // The server is three days behind, so the device stands at 4 January when the server's clock
    // shows 1 January. Presents given by the device's date would fail the table below.
    Driver driver({.serverLead = TimeSpan::FromDays(-3)});
    driver.Run("until text \"START\"");
    // One minute before midnight, so that days must be counted by date: 1 January 00:01 is little
    // more than 24 hours later, yet it is the second day.
    Player().m_PlayStartDate = {2026, 12, 30, 23, 59};
    struct Day {
        DateTime date;
        int breed;
        const char* gains;
    };
    const Day days[] = {
        {{2026, 12, 31}, kShiba, ""},
        {{2027, 1, 1}, kShiba, "500 coins food37 "},  // also the second day after the first
        {{2027, 1, 3}, kShiba, "toy0 toy1 toy2 toy3 toy4 toy5 "},
        {{2027, 1, 5}, kShiba, "300 coins 2 leads "},
        {{2027, 2, 14}, kShiba, "food4 food9 drug2 toy0 toy4 bath1 bath4 "},
        {{2027, 3, 14}, kSiamese, "food4 food7 drug2 toy4 toy6 bath1 bath4 "},
        {{2027, 5, 5}, kSiamese, "toy4 toy5 toy6 toy7 toy8 toy9 "},
        {{2027, 11, 3}, kShiba, "toy10 "},
        {{2027, 12, 20}, kShiba, "food37 "},
        {{2027, 12, 30}, kShiba, "500 coins food37 "},
        {{2028, 1, 1}, kShiba, "500 coins "},
        {{2028, 2, 29}, kShiba, ""},
    };
    for (const Day& day : days) {
        SCOPED_TRACE(day.date.ToIso());
        // The presents are due from the first minutes of the day, and by 23:00 of the same day
        // nothing more may come.
        SetServerTime(day.date.AddMinutes(1));
        EXPECT_EQ(TakePresents(day.breed), day.gains);
        SetServerTime(day.date.AddHours(23));
        EXPECT_EQ(TakePresents(day.breed), "");
    }
    EXPECT_EQ(CalenderEvent::GetPetTalkText(), Text(TID_PET_BONUS_001));
}

TEST(PresentsTest, NothingIsDueWithoutTheServersTime) {
    // The date and first day match the row for 1 January 2027 above, which gives presents; here
    // the game is offline.
    Driver driver({.settings = {.language = "en", .isOffline = true}, .clock = {2027, 1, 1, 12}});
    CalenderEvent::EventLoad();
    Player().m_PlayStartDate = {2026, 12, 30};
    EXPECT_EQ(TakePresents(), "");
    EXPECT_EQ(CalenderEvent::GetPetTalkText(), "");
}

class MorningWindowsTest : public testing::TestWithParam<const char*> {
protected:
    template <class Window>
    void OpenAndClose(const std::string& name, const std::function<void()>& whileOpen) {
        const Ref<Window> window = Templates::Instantiate<Window>("Main/Component/" + name);
        m_Driver.Wait(10);
        whileOpen();
        // A press that starts on the button but is let go elsewhere must not close the window;
        // only the tap below does.
        m_Driver.Drag(4, {m_Driver.FindObject("Frame/Close")->rect.Centre(), {0, 0}});
        m_Driver.Wait(10);
        EXPECT_FALSE(window->isEnd());
        m_Driver.TapObject("Frame/Close");
        m_Driver.Until([&] { return window->isEnd(); }, 10);
        // A window that has ended still exists, so it is removed here, before another one with the
        // same object names opens.
        window->Destroy();
    }

    Driver m_Driver{{.settings = {.language = GetParam(), .scene = "Widgets/Dim"}}};
};

TEST_P(MorningWindowsTest, TheSpecialItemsAreDescribed) {
    OpenAndClose<SpecialItemInfomationWindow>("SpecialItemInfomationWindow", [&] {
        EXPECT_TRUE(m_Driver.FindText(Text(TID_SPECIAL_WINDOW_014)));
        m_Driver.TourShot("special-items");
    });
}

TEST_P(MorningWindowsTest, TheSeptemberEventIsAnnouncedAndGivesOnePotion) {
    Player().FirstGameInit();
    // Counted after FirstGameInit, so that the check at the end compares only what the event
    // added.
    const int potions = Player().ItemOwnerShipNum(eDRUG, 6);
    const auto expectPicture = [&](int frame) {
        OpenAndClose<SpecialEventManager>("SpecialEventManager", [&] {
            EXPECT_EQ(m_Driver.FindObject("Picture")->sprite->Frame(), frame);
            m_Driver.TourShot(fmt::format("special-event-{}", frame));
        });
    };
    // The event runs from 1 to 22 September: the last second of August and the start of the 23rd
    // are both outside.
    EXPECT_FALSE(SpecialEventManager::isViewSpecialEvent({2016, 8, 31, 23, 59, 59}));
    EXPECT_FALSE(SpecialEventManager::isViewSpecialEvent({2016, 9, 23}));
    ASSERT_TRUE(SpecialEventManager::isViewSpecialEvent({2016, 9, 22}));
    expectPicture(2);
    // The 22nd has had its showing, so noon of that day brings no second one. The 21st is a
    // different day and is shown again, with the other picture.
    EXPECT_FALSE(SpecialEventManager::isViewSpecialEvent({2016, 9, 22, 12}));
    ASSERT_TRUE(SpecialEventManager::isViewSpecialEvent({2016, 9, 21, 23, 59, 59}));
    expectPicture(1);
    // Two showings, but only one potion.
    EXPECT_EQ(Player().ItemOwnerShipNum(eDRUG, 6), potions + 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, MorningWindowsTest, testing::Values("en", "ja"));

}  // namespace
}  // namespace fluffin
