/*
 * Plays whole walks through the real game and checks what they pay and cost. The fixture starts a
 * prepared game, and a Walker drags the piece along a route from chip to chip. Coins and gifts
 * gather in the piece's haul and reach the player's account once, at the goal of the last maze,
 * while viruses hurt at once. Where a test needs known finds, Arrange rewrites the layout after
 * AwaitMaze and before the piece moves. The tests without the fixture try a lifted finger, a
 * script and the choice of a single step.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "frame/Global.h"
#include "frame/SceneManager.h"
#include "frame/consts/Maze.h"
#include "frame/data/ItemInfo.h"
#include "frame/save/Save.h"
#include "home/effects/Effect.h"
#include "pet/PetModelManager.h"
#include "support/PreparedGame.h"
#include "support/Resident.h"
#include "support/Walker.h"
#include "texts/Text.h"
#include "texts/TextKey.h"
#include "walk/field/ItemEffectSP.h"
#include "walk/field/LabyrinthManager.h"
#include "walk/field/MapItemManager.h"
#include "walk/field/PlayerManager.h"
#include "walk/rules/Maze.h"

namespace fluffin {
namespace {

using enum Consts::eItemCode;
using enum eGameState;

constexpr int kCoins = 1000;

/// In English with a dog, and in Japanese with a cat.
class WalkTest : public testing::TestWithParam<const char*> {
protected:
    static SavedGame Save() {
        const std::string language = GetParam();
        return {.breed = language == "en" ? kDog : kCat,
                .coins = kCoins,
                .leads = 1,
                .options = {.settings = {.language = language}, .seed = language == "en" ? 1u : 2u}};
    }

    void StartWalk() {
        game.Enter(eStart);
        walker.AwaitMaze();
    }

    /// Leaves only small coins in the maze, but for these items on the first chips of the route.
    Chips Arrange(const Chips& route, const std::vector<eItemCode>& items, bool hasGift, bool hasVirus) {
        // A copy is changed and then handed to the item manager. The place goes up before it is
        // used, so the start keeps its code: one item, a gift and a virus land on the route's
        // chips 1, 2 and 3. The route must be long enough to keep the goal clear of them.
        ItemLayout layout = Walker::Layout();
        std::ranges::replace_if(
            layout.myNumbers, [](eItemCode code) { return code != eITEM_START && code != eITEM_GOAL; }, eITEM_COIN);
        int place = 0;
        const auto put = [&](eItemCode code) {
            layout.myNumbers.at(route.at(++place)) = code;
            return route.at(place);
        };
        for (const eItemCode code : items) put(code);
        layout.m_GiftChip = hasGift ? put(eITEM_NONE) : kNoChip;
        layout.m_VirusChip = hasVirus ? put(eITEM_NONE) : kNoChip;
        game.Main().m_ItemManager->Initliaze(layout);
        return route;
    }

    void WalkIntoDeadEnd() {
        walker.Follow(Walker::RouteToDeadEnd());
        game.UntilState(eReborn, 1);
        game.Wait(30);
    }

    void Tap(TextKey key) {
        game.TapText(Text(key));
        game.Wait(12);
    }

    void ExpectHomeWith(int coins, int leads) {
        game.UntilState(eMainManu);
        game.Wait(60);
        game.TourShot("walk-back-home");
        EXPECT_EQ(SceneManager::GetInstance().FadeAlpha(), 0);
        EXPECT_EQ(game.Player().Coin, coins);
        EXPECT_EQ(game.Player().TotalLife(), leads);
        for (const char* part : {"MapChip", "Wall", "MazeSubUI", "MapItems", "MazeItem", "Player/Face", "Bar/Stop",
                                 "FieldAlpha", "ItemSeat", "NoLeads", "Telop"}) {
            EXPECT_FALSE(game.FindObject(part)) << part;
        }
    }

    int ItemsOwned() const { return ItemsOwnedBy(game.Player()); }

    // Takes the player as an argument, so that a state loaded from the save can be counted like
    // the running one.
    static int ItemsOwnedBy(const Global& player) {
        int count = 0;
        for (const auto& stock : {player.FoodItems, player.DrugItems, player.ToysItems, player.BathItems}) {
            count += std::reduce(stock.begin(), stock.end());
        }
        return count;
    }

    PlayerManager& Piece() const { return *game.Main().m_PlayerManager; }

    // The order of these members matters: the walker is built from the game, and the count is
    // taken from its player before a test changes anything.
    PreparedGame game{Save()};
    Walker walker{game};
    const int itemsAtFirst = ItemsOwned();
};

INSTANTIATE_TEST_SUITE_P(Languages, WalkTest, testing::Values("en", "ja"), [](const auto& info) { return info.param; });

TEST_P(WalkTest, TheTutorialKeepsThePieceOnItsRouteAndPaysWhatItPromises) {
    game.Enter();
    // Clearing the bit makes the walk's lesson due again; finishing the lesson sets it, as the
    // last check shows.
    game.Player().m_FirstTimeTutorialFlags &= ~Global::NEW_OSAMPO_TUTORIAL;
    game.Enter(eTutorialMaze);
    for (const char* lesson : {"walk-lesson-dead-ends", "walk-lesson-virus"}) {
        game.Run("until object Push\nwait 10");
        game.TourShot(lesson);
        game.TapObject("Push");
    }
    game.Wait(30);
    game.TourShot("walk-lesson-route");
    // A wall stands between 56 and 57 in the tutorial's maze, so dragging that way must not move
    // the piece.
    walker.Follow({56, 57, 58});
    EXPECT_EQ(Piece().Chip(), 56);

    const Chips route = Walker::RouteToGoal();
    // The route must pass chip 8, since fork + 1 is valid only if it is found; the tutorial's ends
    // with 7, 8, 1, 0. The end of a range is exclusive, so the + 1 brings the piece onto 8, and
    // the detour to 15 must leave it there.
    const auto fork = std::ranges::find(route, 8);
    walker.Follow({route.begin(), fork + 1});
    game.TourShot("walk-lesson-walking");
    walker.Follow({8, 15});
    EXPECT_EQ(Piece().Chip(), 8);
    walker.Follow({fork, route.end()});
    game.TourShot("walk-lesson-goal");
    game.TapObject("Push");
    walker.AwaitResult();
    game.Wait(10);
    game.TourShot("walk-lesson-result");
    Tap(TID_MAZE_005);
    game.Player().SetFirstTimeTutotial(Global::NEW_EAT_TUTORIAL);
    Tap(TID_MAZE_006);
    ExpectHomeWith(kCoins + 65, 1);
    EXPECT_EQ(ItemsOwned(), itemsAtFirst + 1);
    EXPECT_TRUE(game.Player().IsFirstTimeTutorial(Global::NEW_OSAMPO_TUTORIAL));
}

TEST_P(WalkTest, ThreeMazesAreBookedOnceAtTheGoal) {
    game.Enter();
    // One lead is added to the first. Setting out from home costs one and the second walk another,
    // so none is left at the end.
    game.Player().Pay({.leads = 1});
    game.Wait(120);
    game.TapObject("Walk");
    game.Wait(12);
    game.TourShot("walk-confirm");
    Tap(TID_COMMON_000);
    game.Run("until object Telop\nwait 30");
    game.TourShot("walk-start");
    int coins = 0;
    int items = 0;
    for (int round = 0; round < kRoundCount; ++round) {
        walker.AwaitMaze();
        ASSERT_EQ(game.Main().RoundNum, round);
        const Chips route = Walker::RouteToGoal();
        for (const int chip : route) {
            const eItemCode code = Walker::Layout().myNumbers.at(chip);
            coins += CoinValueOf(code);
            items += chip == Walker::Layout().m_GiftChip || code == eITEM_FISH;
        }
        // Halfway belongs to both parts: the first ends on it and the second picks the piece up
        // there. With 9 chips the parts are 0 to 4 and 4 to 8.
        const auto halfway = route.begin() + std::ssize(route) / 2;
        walker.Follow({route.begin(), halfway + 1}, 8);
        game.TourShot(fmt::format("walk-round-{}", round + 1));
        walker.Follow({halfway, route.end()});
        game.Wait(70);
        game.TourShot(round == kLastRound ? "walk-finish" : "walk-next-round");
        // Until the last goal the account stands still, as the coins are only in the haul.
        EXPECT_EQ(game.Player().Coin, round == kLastRound ? kCoins + coins : kCoins);
    }
    walker.AwaitResult();
    EXPECT_TRUE(game.FindText(std::to_string(coins)));
    EXPECT_EQ(ItemsOwned(), itemsAtFirst + items);

    Tap(TID_MAZE_005);
    walker.AwaitMaze();
    // A new walk starts with an empty haul. It is given up below, so the account keeps just what
    // the first walk paid.
    EXPECT_EQ(game.Main().RoundNum, 0);
    EXPECT_EQ(Piece().m_Haul.GetCoinNumNoRemove(), 0);
    EXPECT_TRUE(game.FindText("x 0"));

    walker.Follow({Walker::RouteToGoal().at(0), Walker::RouteToGoal().at(1)});
    game.TapObject("Bar/Stop");
    game.Wait(12);
    game.TourShot("walk-give-up");
    Tap(TID_COMMON_001);
    EXPECT_EQ(Piece().Chip(), Walker::RouteToGoal().at(1));
    game.TapObject("Bar/Settings");
    game.Run("expect mode eOPTION_MODE\nwait 30\ntour walk-options\ntap @CloseOptions\nuntil mode eMAINGAME_MODE");
    game.TapObject("Bar/Stop");
    game.Wait(12);
    Tap(TID_COMMON_000);
    ExpectHomeWith(kCoins + coins, 0);
    EXPECT_EQ(ItemsOwned(), itemsAtFirst + items);
}

TEST_P(WalkTest, ADeadEndCostsALeadOrEverything) {
    StartWalk();
    Arrange(Walker::RouteToDeadEnd(), {NowStepItemCode()}, true, false);
    WalkIntoDeadEnd();
    game.TourShot("walk-dead-end");
    // Kept to compare after the second dead end: finds already taken must not pay again once the
    // piece is back at the start.
    const int coins = Piece().m_Haul.GetCoinNumNoRemove();
    Tap(TID_MAZE_012);
    walker.AwaitMaze();
    EXPECT_EQ(game.Player().TotalLife(), 0);
    EXPECT_EQ(Piece().Chip(), Walker::Layout().m_Start);

    WalkIntoDeadEnd();
    EXPECT_EQ(Piece().m_Haul.GetCoinNumNoRemove(), coins);
    EXPECT_EQ(Piece().m_Haul.Gifts().size(), 1);
    // The one lead is spent, so asking to go on opens the window about leads instead. Giving up
    // then drops the whole haul.
    Tap(TID_MAZE_012);
    game.TourShot("walk-no-leads");
    game.TapObject("NoLeads/Close");
    game.Wait(12);
    Tap(TID_MAZE_013);
    ExpectHomeWith(kCoins, 0);

    StartWalk();
    WalkIntoDeadEnd();
    Tap(TID_MAZE_012);
    Tap(TID_MAZE_018);
    ExpectHomeWith(kCoins, 0);
    EXPECT_EQ(ItemsOwned(), itemsAtFirst);
    EXPECT_EQ(game.Player().GetStepItemNum(), 0);
}

TEST_P(WalkTest, VirusesHurtAtOnceAndTheRareFindsAreHandedOver) {
    StartWalk();
    const std::vector<std::vector<eItemCode>> finds = {{eITEM_FISH}, {NowStepItemCode()}, {eITEM_DIAMOND}};
    for (const std::vector<eItemCode>& items : finds) {
        walker.AwaitMaze();
        const float health = game.Pet().GetNowHealthPoint();
        walker.Follow(Arrange(Walker::RouteToGoal(), items, true, true), 1);
        // There is one virus in each maze, so one damage each time, taken during the walk and not
        // at the result.
        EXPECT_FLOAT_EQ(game.Pet().GetNowHealthPoint(), health - VirusDamage());
    }
    // Three gifts and one fish make four; the step item has its own counter and the diamond is not
    // among the stocks. The same count after the result shows that nothing is booked twice.
    EXPECT_EQ(ItemsOwned(), itemsAtFirst + 4);
    walker.AwaitResult();
    game.TourShot("walk-result");
    for (const Prize& gift : Piece().m_Haul.Gifts()) EXPECT_TRUE(game.FindText(gift.Info().Name()));
    EXPECT_TRUE(game.FindObject("Viruses/Third"));
    EXPECT_EQ(game.Player().GetStepItemNum(), 1);
    EXPECT_EQ(ItemsOwned(), itemsAtFirst + 4);
}

TEST_P(WalkTest, TheFastestDragLosesNoCoinAndAResultNeedsNoGiftBox) {
    StartWalk();
    // Takes away the only lead, so that another walk cannot begin from the result.
    game.Player().Pay({.leads = -1});
    int coins = 0;
    size_t mostPopUps = 0;
    for (int round = 0; round < kRoundCount; ++round) {
        walker.AwaitMaze();
        const Chips route = Arrange(Walker::RouteToGoal(), {}, false, false);
        coins += std::ssize(route) - 2;
        const auto isBusy = [](const Ref<Effect>& effect) { return effect->IsAlive; };
        game.Down(ChipCentre(route.front()));
        // No wait is put between the moves, so coins come faster than their pop-ups end. At most
        // 10 live at once, and the coins beyond that must still be counted.
        for (const int chip : route) {
            game.Move(ChipCentre(chip));
            mostPopUps = std::max<size_t>(mostPopUps, std::ranges::count_if(game.All<Effect>(), isBusy));
        }
        game.Up();
    }
    EXPECT_EQ(mostPopUps, 10);
    walker.AwaitResult();
    game.TourShot("walk-result-plain");

    Tap(TID_MAZE_005);
    game.TourShot("walk-result-no-leads");
    EXPECT_TRUE(game.FindText(Text(TID_MAIN_MENU_037)));
    Tap(TID_COMMON_000);
    Tap(TID_MAZE_006);
    Resident(game).SitThroughAdUntil(eMainManu);
    ExpectHomeWith(kCoins + coins, 0);
    EXPECT_EQ(ItemsOwned(), itemsAtFirst);
}

TEST_P(WalkTest, WhatTheGoalHandsOverIsSavedBeforeItIsCounted) {
    StartWalk();
    int coins = 0;
    for (int round = 0; round < kRoundCount; ++round) {
        walker.AwaitMaze();
        const Chips route =
            Arrange(Walker::RouteToGoal(), round == 0 ? std::vector{NowStepItemCode()} : std::vector<eItemCode>{},
                    round == 0, false);
        for (const int chip : route) coins += CoinValueOf(Walker::Layout().myNumbers.at(chip));
        walker.Follow(route, 1);
    }
    // Only the first moments of the goal are let pass. The save is then read into a player of its
    // own, so nothing in the checks comes from the running game.
    game.UntilState(eGoal, 1);
    game.Wait(2);

    // What a kill in the seconds of the count-up would leave.
    Global saved;
    Save::GetInstance().LoadGlobal(saved);
    EXPECT_EQ(saved.Coin, kCoins + coins);
    EXPECT_EQ(saved.GetStepItemNum(), 1);
    EXPECT_EQ(ItemsOwnedBy(saved), itemsAtFirst + 1);
}

TEST(WalkDeadEndTest, LiftingTheFingerThatDraggedAnswersNothing) {
    PreparedGame game;
    game.Enter(eStart);
    game.UntilState(eMove);
    const Chips route = Walker::RouteToDeadEnd();
    game.Down(ChipCentre(route.front()));
    for (const int chip : route) game.Move(ChipCentre(chip));
    // The finger stays down while the question appears, slides onto an answer and lifts there.
    // Only a press that begins on the answer may choose it, as the tap at the end does.
    game.Wait(60);
    game.Move(game.FindText(Text(TID_MAZE_013)).value().rect.Centre());
    game.Up();
    game.Wait(120);
    EXPECT_EQ(game.Main().m_eGameState, eReborn);

    game.TapText(Text(TID_MAZE_013));
    game.UntilState(eMainManu);
}

TEST(WalkScriptTest, TheFirstRunsScriptSolvesTheTutorial) {
    PreparedGame game({.coins = 0});
    game.Enter();
    game.Player().m_FirstTimeTutorialFlags &= ~Global::NEW_OSAMPO_TUTORIAL;
    game.Enter(eTutorialMaze);
    game.Run("include parts/tutorial-walk.play\nexpect coins 65");
}

TEST(WalkPieceTest, ItStepsAlongTheStrongerPullThatIsOpen) {
    PreparedGame game;
    game.Enter(eStart);
    game.UntilState(eMove);
    MainManager& main = game.Main();
    constexpr int kFrom = 31;
    struct Case {
        Vec2 finger;
        bool hasWallAbove;
        int to;
    };
    // A pull of 32 is too weak and 33 moves the piece one to the right. At 40 by 40 neither pull
    // is stronger and it goes up, which is 7 chips less in a maze 7 wide. With a wall above, the
    // weaker pull to the left is taken if it is strong enough: 40 is, 20 is not. A finger 440
    // above moves nothing.
    const Case cases[] = {{{32, 10}, false, kFrom},     {{33, 10}, false, kFrom + 1}, {{40, 40}, false, kFrom - 7},
                          {{-40, 60}, true, kFrom - 1}, {{-20, 60}, true, kFrom},     {{0, 440}, false, kFrom}};
    std::ranges::fill(main.m_maze->m_LeftWall, 0);
    std::ranges::fill(main.m_maze->m_TopWall, 0);
    for (const Case& test : cases) {
        main.m_maze->m_TopWall.at(kFrom) = test.hasWallAbove;
        // Each case starts over: unless the piece is put back on kFrom, the next would begin where
        // the last one ended.
        LabyrinthManager::GetInstance().ResetChipNumber(0);
        main.m_PlayerManager->Initalize(kFrom, kDog);
        game.Down(ChipCentre(kFrom) + test.finger);
        game.Up();
        EXPECT_EQ(main.m_PlayerManager->Chip(), test.to) << test.finger.x << ", " << test.finger.y;
    }

    // The diamond is laid under the standing piece, so it is picked up without a step.
    ItemLayout layout = Walker::Layout();
    layout.myNumbers.at(kFrom) = eITEM_DIAMOND;
    main.m_ItemManager->Initliaze(layout);
    game.Wait();
    EXPECT_TRUE(game.Find<ItemEffectSP>());
    EXPECT_FALSE(game.FindText(fmt::format("+ {}", CoinValueOf(eITEM_DIAMOND)))) << "the diamond shows no number";

    game.Enter(eScrool);
    game.UntilState(eMove, 22);
    // The scroll of 21 steps of 22.4 each comes to 470.4.
    EXPECT_NEAR(LabyrinthManager::GetInstance().Scroll(), 21 * 22.4f, 0.01f);
}

}  // namespace

}  // namespace fluffin
