/*
 * Walks through the pet shop and its hotel as a player would, and tests the ring's dial and the
 * hotel's room count on their own. ShopVisit starts a prepared game at the shop's entrance; its
 * helpers tap, turn the ring and give a name, each waiting until the next step can follow. A
 * purchase runs from the kind of pet through the ring, the price panel and the check to the
 * naming, and is paid only when a name is accepted. The hotel's guests are the entries of
 * m_PutinPetInfo, which tests fill, empty or inspect directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "frame/Global.h"
#include "pet/PetModelManager.h"
#include "platform/models/MeshRenderer.h"
#include "shops/hotel/PetHotel.h"
#include "shops/pets/CarouselDial.h"
#include "shops/pets/PetCarousel.h"
#include "shops/pets/PetInfomationThreeD.h"
#include "support/PreparedGame.h"
#include "texts/Text.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr int kDalmatian = 0;
constexpr int kHimalayan = 4;
constexpr int kPoodle = 11;

class ShopVisit : public PreparedGame {
public:
    explicit ShopVisit(const SavedGame& save) : PreparedGame(save) {
        Enter(eGameState::ePetShopZwei);
        Wait(30);
    }

    /// Taps, and waits for one window to close and the next to open.
    void Press(const std::string& object) {
        TapObject(object);
        // Later than a double click's second press, which the next window would not take.
        Wait(49);
    }

    /// Leftwards by so many of six slots.
    void Turn(float slots) {
        // One slot is 60 units wide. Turn(1) drags 70 to the left and Turn(-1.3) drags 68 to the
        // right; both lie nearest to one slot, so the ring moves by one.
        Drag(20, {{100, 0}, {100 - 60 * slots - 10, 0}});
        Wait(20);
    }

    // Expects the naming window to be ready for typing, and confirms the name, which completes the
    // purchase.
    void Name(const std::string& name) {
        Type(name);
        Wait(2);
        TourShot("petshop-name");
        Press("Naming/Frame/Yes");
    }
};

// Appends guests whose PetID runs 0, 2, 4, 6, 8, 10 and then starts again. The numbered names let
// a test find one guest by its text.
void FillHotel(PetModelManager& pet, int guests) {
    for (int guest = 0; guest < guests; ++guest) {
        PutInPetInfo& kept = pet.m_PutinPetInfo.emplace_back();
        kept.PetID = guest % 6 * 2;
        kept.Name = fmt::format("Guest{}", guest);
        kept.FirstMeetTime = DateTime(2026, 5, 3, 23, 0, 0);
    }
}

TEST(CarouselDial, SnapsToTheNearestSlotAndComesToRest) {
    struct Case {
        float drag, angle;
        int front;
    };
    // Half a slot decides: 29 falls back to 0, while 30 goes on to 60. Angles wrap at 360, so 845
    // snaps to 840 and ends at 120. The front slot counts against the angle: 60 brings slot 5 to
    // the front and 300 brings slot 1.
    for (const Case& turn :
         {Case{4, 0, 0}, {29, 0, 0}, {30, 60, 5}, {359, 0, 0}, {-6, 0, 0}, {-31, 300, 1}, {845, 120, 4}}) {
        CarouselDial dial;
        dial.Press(0);
        dial.Drag(-turn.drag);
        // The same position again, so that the dial is released from a finger at rest and not in
        // the middle of a movement.
        dial.Drag(-turn.drag);
        dial.Release(6);
        for (int frame = 0; frame < 15; ++frame) dial.Settle();
        EXPECT_TRUE(dial.isAtRest()) << turn.drag;
        EXPECT_EQ(dial.Angle(), turn.angle) << turn.drag;
        EXPECT_EQ(dial.FrontSlot(6), turn.front) << turn.drag;
    }
}

TEST(PetHotel, AlwaysHasRoomsToSpare) {
    // The pairs lie on both sides of each step. Rooms grow by three with every third guest from
    // the sixth on, so the tightest cases here, 5 of 9, 8 of 12 and 11 of 15, still leave four
    // free.
    for (const auto& [guests, rooms] : {std::pair{0, 9}, {5, 9}, {6, 12}, {8, 12}, {9, 15}, {11, 15}, {12, 18}}) {
        EXPECT_EQ(PetHotel::CapsuleCount(guests), rooms) << guests;
    }
}

class PetShopIn : public testing::TestWithParam<const char*> {
protected:
    SavedGame Save(SavedGame save) const {
        save.options.settings.language = GetParam();
        return save;
    }
};

INSTANTIATE_TEST_SUITE_P(Language, PetShopIn, testing::Values("en", "ja"));

TEST_P(PetShopIn, ASecondPetIsBoughtAndTheHotelSwapsThemAcrossARestart) {
    SavedGame save = Save({.coins = 3900});
    // Both runs use this folder, so the second one finds what the first has saved.
    save.options.settings.dataFolder = Driver::ScratchFolder();
    // The first visit ends with its process, so the game below starts without its singletons and
    // can know the pets only from the saved files.
    Driver::InOwnProcess([&] {
        ShopVisit game(save);
        game.TourShot("petshop-entrance");
        game.Press("Frame/Shop");
        game.TourShot("petshop-kinds");
        game.Press("Frame/Dog");
        game.Turn(1);
        game.TourShot("petshop-dogs");
        game.Press("Panel/Coins");
        game.TourShot("petshop-check");
        game.Press("Check/Frame/Yes");
        // Confirming without a name must not pay: the coins are still 3900 afterwards.
        game.Press("Naming/Frame/Yes");
        game.Run("expect coins 3900");
        game.Press("Naming/Frame/Field");
        // The line break and the dog must not get into the name, which is expected as ポチ12345
        // after the restart.
        game.Name("ポチ\n12345🐕");
        game.Run("until no object PetShop/Backdrop\nwait 260");
        game.TourShot("petshop-walk-in");
        game.UntilState(eGameState::eMainManu);

        game.Enter(eGameState::ePetShopZwei);
        game.Wait(30);
        game.Press("Frame/Hotel");
        game.TourShot("hotel");
        // Leaves the new pet in the hotel as well. The player then has none, and both pets are
        // guests, Mochi first.
        game.Press("Frame/Leave");
        game.TourShot("hotel-left");
    });

    save.options.clock = save.options.clock.AddMinutes(10);
    // A plain Driver and not a ShopVisit, so the saved game is continued. With no pet at home, the
    // start leads straight to the pet shop.
    Driver game(save.options);
    game.Run("until object TouchStart\nwait 2\ntap @TouchStart\nuntil state ePetShopZwei\nwait 40\nexpect coins 0");
    PetModelManager& pet = MainManager::GetInstance().Pet();
    ASSERT_EQ(pet.m_PutinPetInfo.size(), 2);
    EXPECT_EQ(pet.m_PutinPetInfo[0].Name, "Mochi");

    // There is no pet to leave, so the button for it must be missing. Picking up the poodle takes
    // it off the guest list, and Mochi stays behind.
    game.Run("tap @Frame/Hotel\nwait 15\nexpect no object Frame/Leave\ntap \"ポチ12345\"\nwait 15\ntour hotel-profile");
    game.Run("expect text 2026/5/4\ntap @Frame/PickUp\nwait 15\ntour hotel-picked-up");
    game.Run("tap @Frame/Ok\nwait 15\ntap @Frame/Home\nuntil state eMainManu 90");
    EXPECT_EQ(pet.GetID(), kPoodle);
    EXPECT_EQ(pet.GetPetName(), "ポチ12345");
    EXPECT_EQ(pet.m_PutinPetInfo.size(), 1);
}

TEST_P(PetShopIn, AShortPurseBuysNothing) {
    ShopVisit game(Save({.coins = 3499, .leads = 6}));
    game.Press("Frame/Shop");
    game.Press("Frame/Cat");
    game.TourShot("petshop-cats");
    game.Press("Panel/Coins");
    game.Press("Check/Frame/Yes");
    EXPECT_TRUE(game.FindText(Text(TID_PETSHOPS_012)));
    game.TourShot("petshop-no-coins");
    game.Press("Frame/Ok");

    game.Press("Panel/Leads");
    game.Press("Check/Frame/Yes");
    game.TourShot("petshop-no-leads");
    // The left button of the message about leads goes on to the charge mode, still without taking
    // any coins or leads.
    game.TapObject("Message/Frame/Left");
    game.Run("until mode eCHARGE_MODE 10\nexpect coins 3499\nexpect leads 6");
    EXPECT_TRUE(game.Pet().m_PutinPetInfo.empty());
}

TEST_P(PetShopIn, AFreeTicketLeadsOnlyToANewPet) {
    ShopVisit game(
        Save({.hasSeenLessons = false, .adjust = [](Global& player, auto&) { player.m_PetFreeTicket = 2; }}));
    game.TourShot("petshop-ticket-kinds");
    // With a ticket the visit begins at the kinds, and neither a way back nor a price in coins may
    // be offered.
    EXPECT_FALSE(game.FindObject("Kinds/Frame/Back"));
    game.Press("Frame/Cat");
    game.Turn(-1.3f);
    game.TourShot("petshop-ticket");
    EXPECT_FALSE(game.FindObject("Panel/Coins"));
    game.Press("Panel/Ticket");
    game.Press("Check/Frame/Yes");
    game.Name("Snowflakes");
    game.UntilState(eGameState::eMainManu);

    EXPECT_EQ(game.Pet().GetID(), kHimalayan);
    // Ten letters were typed and eight are kept.
    EXPECT_EQ(game.Pet().GetPetName(), "Snowflak");
    EXPECT_EQ(game.Player().Coin, 1000);
    EXPECT_EQ(game.Player().m_PetFreeTicket, 1);
    EXPECT_TRUE(game.Player().IsFirstTimeTutorial(Global::FREE_PET_TICKET_1));
    EXPECT_FALSE(game.Player().IsFirstTimeTutorial(Global::FREE_PET_TICKET_2));
}

TEST(PetShop, LeadsPayFreeOnesFirstAndOnlyOnceTheNameIsGiven) {
    ShopVisit game({.leads = 21, .adjust = [](Global& player, auto&) { player.AddLife = 6; }});
    // Ends by declining to give a name, which returns to the check with all 27 leads unspent.
    for (const char* button : {"Frame/Shop", "Frame/Dog", "Panel/Leads", "Check/Frame/Yes", "Naming/Frame/No"})
        game.Press(button);
    EXPECT_EQ(game.Player().TotalLife(), 27);
    game.Press("Check/Frame/Yes");
    game.Name("Spot");
    EXPECT_EQ(game.Pet().GetID(), kDalmatian);
    // The pet costs 26 leads: all 21 of Life go first, then 5 of the 6 in AddLife.
    EXPECT_EQ(game.Player().Life, 0);
    EXPECT_EQ(game.Player().AddLife, 1);
}

TEST(PetShop, EachNotchOfTheWheelOrOfASidewaysScrollTurnsTheRingByOnePet) {
    ShopVisit game({});
    game.Press("Frame/Shop");
    game.Press("Frame/Dog");
    const Ref<PetCarousel> carousel = game.Find<PetCarousel>();
    // Gathers the distinct values over the meshes of all pets on the ring. Comparing with a set of
    // one value therefore shows that every mesh agrees and that there is at least one.
    const auto strays = [&] {
        std::set<float> pixels;
        for (const Ref<PetInfomationThreeD>& pet : carousel->Owner().GetAllBelow<PetInfomationThreeD>()) {
            for (const Ref<MeshRenderer>& mesh : pet->Owner().GetAllBelow<MeshRenderer>())
                pixels.insert(mesh->StrayPixels());
        }
        return pixels;
    };
    constexpr int kPug = 9;
    constexpr int kShiba = 1;
    struct Case {
        const char* scroll;
        bool turns;
        int front;
    };
    // Each case starts from the pet the last one left in front. Two half notches add up to one,
    // while 0.4 alone turns nothing. Five notches on a ring of six would equal one step the other
    // way, to the Shiba; the turn is held to two steps and ends at the Pug.
    for (const Case& turn : {Case{"wheel 1", true, kPoodle},
                             {"wheel -2", true, kShiba},
                             {"wheel 0 0.5\nwheel 0 0.5", true, kDalmatian},
                             {"wheel 0.4", false, kDalmatian},
                             {"wheel 5", true, kPug}}) {
        game.Run(turn.scroll);
        EXPECT_EQ(strays(), std::set{turn.turns ? 2.f : 1.f}) << turn.scroll << ": coarser only while it turns";
        game.Wait(70);
        EXPECT_TRUE(carousel->isAtRest()) << turn.scroll;
        EXPECT_EQ(carousel->FrontBreed(), turn.front) << turn.scroll << ": never half a turn or more at once";
        EXPECT_EQ(strays(), std::set{1.f}) << turn.scroll;
    }
    EXPECT_TRUE(game.FindText("Pug"));
}

TEST(PetShop, HoldsBackTwoBreedsBeforeJuly2016) {
    // One hour before July begins, so the last moments of the old range are tested.
    ShopVisit game({.options = {.clock = {2016, 6, 30, 23, 0, 0}}});
    EXPECT_EQ(game.Find<PetCarousel>()->Owner().GetAllBelow<PetInfomationThreeD>().size(), 10);
}

TEST(PetShop, LoadsOnlyThePetsOfTheKindOnShow) {
    ShopVisit game({});
    const auto petsWithModels = [&](bool isCat) {
        int loaded = 0;
        for (const Ref<PetInfomationThreeD>& pet : game.Find<PetCarousel>()->Owner().GetAllBelow<PetInfomationThreeD>())
            loaded += pet->isCat() == isCat && !pet->Owner().GetAllBelow<MeshRenderer>().empty();
        return loaded;
    };
    game.Press("Frame/Shop");
    EXPECT_EQ(petsWithModels(false) + petsWithModels(true), 0);
    game.Press("Frame/Dog");
    EXPECT_EQ(petsWithModels(false), 6);
    EXPECT_EQ(petsWithModels(true), 0);
}

TEST(PetHotel, ScrollsAndTakesTapsOnlyWhereItShows) {
    ShopVisit game({.adjust = [](Global&, PetModelManager& pet) { FillHotel(pet, 14); }});
    game.Press("Frame/Hotel");
    // A guest of the fourth row lies hidden under the back button.
    game.Press("Hotel/Frame/Back");
    ASSERT_TRUE(game.FindObject("Frame/Shop"));

    game.Press("Frame/Hotel");
    // The repeated last point lets the finger rest before it lifts. The list moves by 170 units,
    // which brings Guest9, in the fourth row of three, into reach.
    game.Drag(20, {{-138, -150}, {-138, 20}, {-138, 20}});
    game.Wait(60);
    game.TourShot("hotel-full");
    game.TapText("Guest9");
    game.Run("wait 15\nexpect text \"Name: Guest9\"\nexpect text 2026/5/3\nexpect no object Frame/PickUp");
    // Met at 23:00 on 3 May, the guest is on day 2 the next morning: dates are counted, the first
    // included, and not spans of 24 hours.
    EXPECT_EQ(game.FindObject("Days/Value")->text, "2");
}

TEST(PetHotel, GoingHomeWithoutAPetTakesTheFirstGuest) {
    ShopVisit game({.adjust = [](Global&, PetModelManager& pet) { FillHotel(pet, 1); }});
    for (const char* button : {"Frame/Hotel", "Frame/Leave", "Frame/Ok", "Hotel/Frame/Back"}) game.Press(button);

    // Takes the guests away for a moment, so that there is neither a pet at hand nor one to fetch.
    // Going home must then show a message; with the guests back, it takes the first of them.
    const auto guests = std::exchange(game.Pet().m_PutinPetInfo, {});
    game.Press("Frame/Home");
    EXPECT_TRUE(game.FindText(Text(TID_PETSHOPS_024)));
    game.Pet().m_PutinPetInfo = guests;
    game.Press("Frame/Ok");
    game.Press("Frame/Home");
    game.UntilState(eGameState::eMainManu);
    EXPECT_EQ(game.Pet().GetPetName(), "Guest0");
}

}  // namespace

}  // namespace fluffin
