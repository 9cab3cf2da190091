/*
 * Plays the care screens as a player would, by dropping items on the pet or rubbing it, and checks
 * stock, gauges and screens. Owning() prepares a save with known stock and gauges, and CareGame
 * starts from it and opens a screen. A test then sets the pet's wish, acts, and waits for the pet
 * to be idle again before it looks at the result. Most waits are counted in frames, so a change to
 * the length of an animation can break a test.
 */
#include <gmock/gmock.h>

#include "frame/Global.h"
#include "frame/consts/Items.h"
#include "frame/consts/Screen.h"
#include "home/care/OwnedItems.h"
#include "home/care/Shawors.h"
#include "home/tutorial/TutorialNormalRoot.h"
#include "hud/PlayerUI.h"
#include "pet/PetModelManager.h"
#include "support/Carer.h"
#include "support/PreparedGame.h"

namespace fluffin {
namespace {

using enum Consts::eItemTypes;
using testing::Contains;

// Shampoo has to be rinsed off before it is used up, while the towel counts as soon as there has
// been enough rubbing.
constexpr int kShampoo = 0;
constexpr int kTowel = 3;

/// A player with half-empty gauges and nothing in stock but two of each of these items.
SavedGame Owning(Consts::eItemTypes type, std::vector<int> codes, std::string language = "en", int lessonsToCome = 0) {
    SavedGame save;
    save.options.settings.language = language;
    // Captured by value, because the save calls this only after Owning() has returned.
    save.adjust = [=](Global& player, PetModelManager& pet) {
        for (auto* stock : {&player.FoodItems, &player.DrugItems, &player.ToysItems, &player.BathItems})
            std::ranges::fill(*stock, 0);
        for (const int code : codes) player.AddItemNum(type, code, 2);
        // A set bit means that the lesson has been taken, so clearing it brings the lesson back.
        // Zero clears nothing.
        player.m_FirstTimeTutorialFlags &= ~lessonsToCome;
        // An easy number to find on the screen: tests look for "53%" and for a gauge that has
        // risen above it.
        pet.fHangryPoint = pet.fHealthPoint = pet.fHappyPoint = pet.fPurityPoint = 53;
    };
    return save;
}

class CareGame : public PreparedGame, public Carer {
public:
    // PreparedGame is the first base, so the game is running by the time Carer is given it.
    CareGame(eGameState screen, const SavedGame& save) : PreparedGame(save), Carer(static_cast<Driver&>(*this)) {
        Enter(screen);
        Wait(40);
    }

    // Sets the wish for all four kinds at once, as a test deals with one kind of item at a time.
    void WishFor(int code) {
        Pet().m_nRequestFoodItemCode = Pet().m_nRequestDrugItemCode = code;
        Pet().m_nRequestToysItemCode = Pet().m_nRequestBathItemCode = code;
    }
    bool isPetIdle() const { return Pet().ProductSeq == IdleStep::eWaitForPlayer; }
    void UntilActionEnds() {
        Until([&] { return isPetIdle(); });
        // The pet is idle before the screen has caught up, hence some frames more.
        Wait(15);
    }
};

struct Screen {
    std::string name;
    eGameState state;
    Consts::eItemTypes type;
    int code;
    // Points to the gauge that the item fills, so one test body serves all four screens.
    float PetRecord::*gauge;
};

class EachCareScreen : public testing::TestWithParam<std::tuple<Screen, std::string>> {};

TEST_P(EachCareScreen, RefusesTwiceAndThenTakesTheItem) {
    const auto& [screen, language] = GetParam();
    CareGame game(screen.state, Owning(screen.type, {screen.code, 4, 5}, language));
    const auto stock = [&] { return game.Player().ItemOwnerShipNum(screen.type, screen.code); };
    // None of the tested items has code 5, so the pet is offered something that it did not wish
    // for.
    game.WishFor(5);
    game.Run("wait 40\nexpect text 53%\ntour care-" + screen.name);

    // The tap on the home tab comes in the middle of the refusal and must be ignored: the screen
    // stays, and a refused item is not used up.
    for (int refusal = 0; refusal < 2; ++refusal) {
        game.Drop();
        game.Run("wait 20\ntour care-" + screen.name + "-refusal\ntap @HomeTab");
        EXPECT_TRUE(game.Pet().CheckNowAction("Unwill"));
        game.UntilActionEnds();
        ASSERT_EQ(game.Main().m_eGameState, screen.state);
        ASSERT_EQ(stock(), 2);
    }

    // A bath item is used by rubbing and letting go, though a mere drop was enough to have it
    // refused above. The wish is still for another item, so it is the third offer that makes the
    // pet give in.
    if (screen.type == eBATH) {
        game.Rub(25);
        game.Up();
    } else {
        game.Drop();
    }
    game.Run("wait 90\ntour care-" + screen.name + "-taking");
    // The stock falls during the action and not at the drop.
    game.Until([&] { return stock() == 1; });
    EXPECT_GT(game.Pet().*screen.gauge, 53);
    game.Run("wait 20\nexpect no text 53%\nexpect text \"x 1\"\ntap @HomeTab\nexpect state eMainManu");
}

// Four screens in two languages make eight tests, with names such as meal_en.
INSTANTIATE_TEST_SUITE_P(
    Care, EachCareScreen,
    testing::Combine(testing::Values(Screen{"meal", eGameState::eMeal, eFOOD, 1, &PetRecord::fHangryPoint},
                                     Screen{"cure", eGameState::eCure, eDRUG, 0, &PetRecord::fHealthPoint},
                                     Screen{"toys", eGameState::eMiniGame, eTOYS, 0, &PetRecord::fHappyPoint},
                                     Screen{"bath", eGameState::eShower, eBATH, kShampoo, &PetRecord::fPurityPoint}),
                     testing::Values("en", "ja")),
    [](const auto& info) { return std::get<0>(info.param).name + "_" + std::get<1>(info.param); });

TEST(Care, AWishIsTakenAtOnceAndTheLastOfAnItemMakesWayForTheNext) {
    CareGame game(eGameState::eMeal, Owning(eFOOD, {1, 4}));
    game.TapObject("LeftArrow");
    // The icon's frame number is the code of the item shown.
    EXPECT_EQ(game.Icon()->Frame(), 4);
    EXPECT_FALSE(game.FindObject("LeftArrow")) << "two items make no ring";

    game.WishFor(4);
    // Even an item that the pet wishes for does nothing when it is let go beside the pet.
    game.Drop({150, 0});
    EXPECT_TRUE(game.isPetIdle()) << "the edge is outside";
    // Two helpings use up both pieces of item 4. The tray then moves to item 1 by itself and, with
    // one item left, has no arrows.
    for (int helping = 0; helping < 2; ++helping) {
        game.WishFor(4);
        game.Drop();
        game.UntilActionEnds();
    }
    EXPECT_EQ(game.Player().ItemOwnerShipNum(eFOOD, 4), 0);
    EXPECT_EQ(game.Icon()->Frame(), 1);
    EXPECT_FALSE(game.FindObject("RightArrow"));
}

TEST(Care, TheWheelTurnsTheTrayAsTheArrowsDoAndOnlyWhereTheyLead) {
    CareGame game(eGameState::eMeal, Owning(eFOOD, {1, 4}));
    // Wheel notches, as from a mouse or in a touchpad's fractions, and the item shown after each.
    const std::pair<const char*, int> turns[] = {{"wheel -1", 1},   {"wheel 1", 4},    {"wheel 1", 4},
                                                 {"wheel -0.5", 4}, {"wheel -0.5", 1}, {"wheel 0 1", 4}};
    // The tray starts at item 1, with item 4 to its left. The first turn leads nowhere, the second
    // goes to 4 and the third finds no further arrow. Two halves add up to one step back to 1, and
    // a notch on the other axis counts as well.
    for (const auto& [turn, shown] : turns) {
        game.Run(fmt::format("{}\nwait 2", turn));
        EXPECT_EQ(game.Icon()->Frame(), shown) << turn;
    }
}

TEST(Care, ThePetShopIsGreyedUntilHomeAndTheExchangeOpensNothing) {
    CareGame game(eGameState::eCure, Owning(eDRUG, {1}));
    // Looks the button up anew at each call, and value() throws if it is not there.
    const auto tintOf = [&](const char* button) { return game.FindObject(button).value().sprite->Tint(); };
    EXPECT_EQ(tintOf("Top/PetShop"), Consts::DONT_TOUCH_COLOR);
    EXPECT_EQ(tintOf("Top/Exchange"), Consts::DEFAULT_COLOR);
    // The exchange button is not greyed, so only the tap can show that it leads nowhere.
    game.Run("tap @Top/Exchange\nwait 5\nexpect no object Frame/6/Button");

    game.Run("tap @HomeTab\nwait 5");
    EXPECT_EQ(tintOf("Top/PetShop"), Consts::DEFAULT_COLOR);
}

TEST(Care, TheSubMenuOpensNothingWhileThePetTakesItsMedicine) {
    CareGame game(eGameState::eCure, Owning(eDRUG, {1}));
    game.WishFor(1);
    game.Drop();
    // Long enough for the action to have begun, and short enough for it to be still going on.
    game.Wait(5);
    game.Run("tap @Top/SubMenu\nwait 5");
    EXPECT_EQ(game.Main().m_eGameModeState, eMODE_STATE::eMAINGAME_MODE);

    game.UntilActionEnds();
    game.Run("wait 5\ntap @Top/SubMenu\nwait 5");
    EXPECT_EQ(game.Main().m_eGameModeState, eMODE_STATE::eOPTION_MODE);
}

TEST(Care, TheLeadButtonOpensNothingAwayFromHome) {
    CareGame game(eGameState::eMiniGame, Owning(eTOYS, {1}));
    game.Run("tap @Top/LeadShop\nwait 15");
    EXPECT_EQ(game.Main().m_eGameModeState, eMODE_STATE::eMAINGAME_MODE);
    // The mode alone would not show a change of screen, so both are checked.
    EXPECT_EQ(game.Main().m_eGameState, eGameState::eMiniGame);
}

TEST(Care, ThreeItemsMakeARingWithoutThoseOfTheOtherSpecies) {
    // The pet here is no cat, so this toy is in stock but must be left out: the ring is 0, 4, 5
    // and back to 0.
    constexpr int kCatToy = 6;
    PreparedGame game(Owning(eTOYS, {0, 4, 5, kCatToy}));
    OwnedItems owned;
    owned.ItemHaveUpdate(eTOYS, false);
    EXPECT_EQ(owned.NextItemCode(5), 0);
    EXPECT_EQ(owned.PrevItemCode(0), 5);
    owned.ItemHaveUpdate(eFOOD, false);
    // With no food in stock there is no next item, and the toys listed before must be gone.
    EXPECT_EQ(owned.NextItemCode(OwnedItems::kNone), OwnedItems::kNone);
}

TEST(Care, AWashSurvivesAChangeOfScreenButNotOfItem) {
    CareGame game(eGameState::eShower, Owning(eBATH, {kTowel, 4, 5}));
    // Returns the stock after the strokes, so 1 means that this rub used up a towel.
    const auto rub = [&](int strokes) {
        game.WishFor(kTowel);
        game.Rub(strokes);
        game.Up();
        game.Wait(5);
        return game.Player().ItemOwnerShipNum(eBATH, kTowel);
    };
    EXPECT_EQ(rub(10), 2);
    // Away to another item and back, which loses the first ten strokes. Had they been kept, the
    // next ten would have made twenty and used up the towel.
    game.Run("tap @LeftArrow\ntap @RightArrow");
    EXPECT_EQ(rub(10), 2);
    // A change of screen keeps the strokes, so the last ten are added to the ten before and are
    // enough.
    game.Run("tap @FoodTab\nexpect state eMeal\ntap @BathTab");
    EXPECT_EQ(rub(10), 1);
}

/// The foxtail teaser, the springy bird and the roly-poly penguin stand on the floor.
class StandingToy : public testing::TestWithParam<int> {};

TEST_P(StandingToy, StaysInSightAtHome) {
    SavedGame save = Owning(eTOYS, {GetParam()});
    // The breed goes into the save before the game is made from it.
    save.breed = kCat;
    CareGame game(eGameState::eMiniGame, save);
    game.WishFor(GetParam());
    game.Drop();
    // The toy must be standing on the floor before the player goes home, as it is the home screen
    // that has to keep it in view.
    game.Until([&] { return game.Pet().m_FloarToyModel.CheckSettingFloarObject(); });
    game.Run("wait 30\ntap @HomeTab\nexpect state eMainManu\nwait 60\ntour home-kit");

    const Vec3 middle = game.Pet().m_FloarToyModel.Model()->GetTargetTranform("Toy")->Position();
    // The front of its foot, on the floor.
    const Vec2 front = game.Main().m_ModelCamera->WorldToVirtual({middle.x, 0, middle.z - 0.2f});
    // Virtual y grows upwards, so a greater value than the top of the deck means above the
    // buttons. Virtual x is counted from the middle of the screen.
    EXPECT_GT(front.y, game.FindObject("Deck").value().rect.Top()) << "hidden behind the care buttons";
    EXPECT_LT(std::abs(front.x), 200) << "off to the side";
}

INSTANTIATE_TEST_SUITE_P(Care, StandingToy, testing::Values(7, 9, 15));

TEST(Care, ShampooIsRinsedOffBeforeItCounts) {
    CareGame game(eGameState::eShower, Owning(eBATH, {kShampoo}));
    game.WishFor(kShampoo);
    game.Rub(20);
    // Letting go starts the shower. The shampoo is still in stock after 228 frames and used up
    // within the next ten, so this pins down the moment between the two.
    game.Run("up\nwait 228");
    EXPECT_THAT(game.TakeSounds(), Contains("SE_SHOWER"));
    EXPECT_EQ(game.Player().ItemOwnerShipNum(eBATH, kShampoo), 2);
    game.Wait(10);
    EXPECT_EQ(game.Player().ItemOwnerShipNum(eBATH, kShampoo), 1);
    game.Wait(50);
    EXPECT_FALSE(game.Find<Shawors>());
}

TEST(Care, LeavingInMidRubUnlocksTheTabsAndClearsTheFoam) {
    CareGame game(eGameState::eShower, Owning(eBATH, {kShampoo}));
    game.WishFor(kShampoo);
    game.Rub(8);
    game.Run("wait 50\ntour care-bath-rubbing");
    // Without foam at this point, the check for its absence below would prove nothing.
    ASSERT_TRUE(Object::FindInScene("EffectBubble"));
    // The finger is still down from the rubbing, so it is moved to the button and lifted there
    // instead of tapping.
    game.Move(game.FindObject("UseItemUI/Close").value().rect.Centre());
    game.Run("up\nwait 2\nexpect state eMainManu");
    EXPECT_FALSE(Object::FindInScene("EffectBubble"));

    // A tab that was still locked by the rubbing would ignore the tap that follows.
    game.Main().i_ChangeState(eGameState::eCure);
    game.Run("wait 5\ntap @ToysTab\nexpect state eMiniGame");
}

TEST(Care, ALessonTakesAnyItemAndEnds) {
    CareGame game(eGameState::eCure, Owning(eDRUG, {0}, "en", Global::DRUG_TUTORIAL));
    // The pet wishes for item 1 while the player has only item 0, which would be refused outside a
    // lesson.
    game.WishFor(1);
    // The tap on the shop must open nothing during the lesson, or the drop after it would not
    // reach the pet.
    game.Run("wait 15\nexpect object Finger\ntour care-lesson\ntap @ShopButton");
    game.Drop();
    game.UntilActionEnds();
    EXPECT_EQ(game.Player().ItemOwnerShipNum(eDRUG, 0), 1);
    // The flag is now set, so the lesson will not come again.
    EXPECT_TRUE(game.Player().IsFirstTimeTutorial(Global::DRUG_TUTORIAL));
    EXPECT_FALSE(game.Find<TutorialNormalRoot>());
}

TEST(Care, WithNothingToGiveTheLessonWaitsAndTheShopOpens) {
    // The lesson is due but there is no toy to give. Here the shop must open, unlike in the lesson
    // above, or the player could not go on.
    CareGame game(eGameState::eMiniGame, Owning(eTOYS, {}, "en", Global::TOYS_TUTORIAL));
    EXPECT_FALSE(game.FindObject("UseItemUI/Item"));
    game.Run("tap @ShopButton\nuntil text Possessions 10");
}

}  // namespace
}  // namespace fluffin
