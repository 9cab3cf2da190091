/*
 * Tests tile stacks from the covering rule up to whole games played by taps. The first tests build
 * stacks and stages directly, without a running game. The fixture then plays through the screen,
 * reading the live stack to learn which tiles to tap and using the cheat where a test needs a
 * quick start or a stuck board. Tests that replace resources or switch settings do so before
 * starting the game, so that it loads the changed data.
 */
#include <map>
#include <set>

#include "frame/MainResourceManager.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/stacked/PokeTwoHintObj.h"
#include "minigames/stacked/StackedTileGame.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;

TEST(TileStack, OnlyAHigherTileWithinReachCovers) {
    // Each case is laid beside a default tile. A reach of 25 across and 36 up still covers, 26
    // across or 37 down does not, and a tile four levels up covers as well as one directly above.
    const struct {
        TilePlace other;
        bool covers;
    } cases[] = {{{{0, 0}, 0}, false},
                 {{{25, 36}, 1}, true},
                 {{{26, 0}, 1}, false},
                 {{{0, -37}, 1}, false},
                 {{{-21, 0}, 4}, true}};
    for (const auto& [other, covers] : cases) {
        EXPECT_EQ(TileStack(kHongKongTiles, {TilePlace(), other}).FreeTiles().size(), covers ? 1u : 2u);
    }
}

TEST(TileStack, AShuffleFreesAPairAndKeepsThePictures) {
    Stage twoTowers;
    // Ten places make two towers of five levels, 100 apart, so just the two top tiles are free at
    // a time and must match for a pair to exist.
    for (int i = 0; i < 10; ++i) twoTowers.push_back({{i % 2 * 100, 0}, i / 2});
    TileStack stack(kPokeTwoCards, twoTowers);
    std::set<int> types;
    for (int pairs = 0; pairs < 5; ++pairs) {
        // An empty result makes value() throw, so the test fails at once if the first deal or a
        // later shuffle leaves the two tops unmatched.
        const auto [first, second] = stack.FindFreePair().value();
        types.insert(stack.Tiles().at(first).type);
        stack.Remove(first, second);
        stack.Shuffle();
    }
    EXPECT_TRUE(stack.isEmpty());
    // Five pairs with five different pictures show that shuffling neither lost nor doubled one.
    EXPECT_EQ(types.size(), 5u);
}

TEST(Stage, EveryFileIsAFullDealThatCanBeTakenApartInPairs) {
    for (const TileSet& set : {kHongKongTiles, kPokeTwoCards}) {
        for (int number = 1; number <= set.stageCount; ++number) {
            TileStack stack(set, LoadHonkonDate(set, number).value());
            std::map<int, int> copies;
            for (const TileStack::Tile& tile : stack.Tiles()) ++copies[tile.type];
            for (int type = 0; type < set.types; ++type) EXPECT_EQ(copies[type], set.copies);

            // Pictures are ignored here, as this is about the layout. If the tiles ended up in a
            // single tower, one would be free, the loop would stop and the stack would not be
            // empty.
            while (stack.FreeTiles().size() >= 2)
                stack.Remove(stack.FreeTiles().end()[-1], stack.FreeTiles().end()[-2]);
            EXPECT_TRUE(stack.isEmpty()) << set.stageFolder << number;
        }
    }
}

TEST(Stage, ReadsItsRowsAndRefusesBadFiles) {
    const TileSet set{.types = 1, .copies = 2, .BASE_HEIGHT = -11, .stageFolder = "Nowhere/"};
    // One type with two copies needs two rows, so text after the second is not read. Windows line
    // ends are accepted, and the home of the level 3 tile is shifted from 10.5, 20 to 16.5, 27.
    EXPECT_EQ(ParseStage(set, "0,0,0\r\n10.5,20,3\r\nignored").value().back().home, Vec2(16.5f, 27));
    // In turn: no text, one row too few with and without a line end, a row cut short, a first row
    // that is no place, and a letter for a number.
    for (const char* text : {"", "0,0,0", "0,0,0\n", "0,0,0\n1,1", "2\n0,0,0\n1,1,0", "0,0,0\n1,x,0"}) {
        EXPECT_FALSE(ParseStage(set, text)) << text;
    }
    EXPECT_FALSE(LoadHonkonDate(set, 1));
}

class StackedGames : public MiniGameFixture {
protected:
    void Shuffle() {
        driver.TapObject("Shuffle");
        AwaitStep(0);
    }

    void TapTile(const TileStack& stack, int tile) { driver.Tap(stack.Tiles().at(tile).place.home); }

    // Plays until the game ends and checks the shown score after each tapped pair. The cheat at
    // the start removes one pair and counts as the first, so the first tapped pair must show 40.
    // With 3 pairs and 125 ticks left the final score would be 60 + 10 * 2 = 80.
    void PlayStacked(eMiniGameIDs id) {
        int expected = 0;
        const int score = PlayThrough<StackedTileGame>(id, [&](StackedTileGame& game) {
            const TileStack& stack = game.Stack();
            game.i_CheatPaiDelete();
            int pairs = 1;
            while (isInPlay()) {
                const auto pair = stack.FindFreePair();
                if (!pair) {
                    Shuffle();
                    continue;
                }
                TapTile(stack, pair->first);
                // The picture is taken between the two taps, while one tile is selected.
                if (pairs == 1) {
                    driver.Wait(30);
                    driver.TourShot(fmt::format("{}-play", MiniGameEntryOf(id).className));
                }
                TapTile(stack, pair->second);
                ASSERT_EQ(game.ShownScore(), 20 * ++pairs);
            }
            driver.Wait();
            EXPECT_EQ(game.CheckSucccess(), stack.isEmpty());
            expected = 20 * pairs + 10 * static_cast<int>(game.TimeLeft() / 60);
        });
        EXPECT_EQ(score, expected);
    }
};

TEST_F(StackedGames, TilesGoInPairs) {
    PlayStacked(eHongKong);
}

TEST_F(StackedGames, CardsGoInPairs) {
    PlayStacked(ePokeTwo);
}

TEST_F(StackedGames, TheShuffleWorksOnlyWhenStuckAndDropsTheSelection) {
    std::string sixTowers;
    // 108 cards make six towers of 18 levels, from x -190 to 160, so six cards at most are free
    // and the board soon gets stuck. Both stage files get this layout, so it does not matter which
    // of them is loaded.
    for (int i = 0; i < 108; ++i) sixTowers += fmt::format("{},0,{}\n", i % 6 * 70 - 190, i / 6);
    ReplaceResource("MiniGameData/PokeTwo/stage1.txt", sixTowers);
    ReplaceResource("MiniGameData/PokeTwo/stage2.txt", sixTowers);
    Start(ePokeTwo);
    AwaitStep(0);
    const TileStack& stack = Game<StackedTileGame>().Stack();
    driver.TapObject("Shuffle");
    // While a pair is free the button must do nothing, so the game stays in step 0.
    EXPECT_EQ(Game().CurrentStep(), 0);

    while (stack.FindFreePair()) Game<StackedTileGame>().i_CheatPaiDelete();
    TapTile(stack, stack.FreeTiles().front());
    EXPECT_TRUE(driver.FindObject("Cursor"));
    driver.TourShot("PokeTwo-stuck");
    Shuffle();
    EXPECT_FALSE(driver.FindObject("Cursor"));
    EXPECT_TRUE(stack.FindFreePair());
}

TEST_F(StackedGames, EasyModeDimsTheCoveredTiles) {
    SwitchOn("Main/Component/HongKong.yaml", "isEasyMode");
    Start(eHongKong);
    const auto isBrightTile = [](const Ref<Sprite>& sprite) {
        return sprite->Owner().Name() == "Tile" && sprite->Tint() == Color();
    };
    // Free tiles keep the plain tint, so counting sprites with it must give the number of free
    // tiles. The signed size matches the signed result of the count.
    EXPECT_EQ(std::ranges::count_if(driver.All<Sprite>(), isBrightTile),
              std::ssize(Game<StackedTileGame>().Stack().FreeTiles()));
}

TEST_F(StackedGames, AHintFadesInAndTheDebugSortLinesUpThePictures) {
    Start(ePokeTwo);
    AwaitStep(0);
    Game<StackedTileGame>().DebugSortPosition();
    for (const Ref<Sprite>& sprite : driver.All<Sprite>()) {
        if (sprite->Owner().Name() != "Tile") continue;
        // The column follows from the picture alone: frame 3 belongs at x 210, and copies of one
        // picture share a place.
        EXPECT_EQ(sprite->Position(), Vec2(70 * sprite->Frame(), 0));
    }

    const Ref<Sprite> hint = MainResourceManager::CreateComponent<PokeTwoHintObj>("MiniGames/HintCard")->Get<Sprite>();
    EXPECT_EQ(hint->Alpha(), 0);
    driver.Wait(30);
    EXPECT_FLOAT_EQ(hint->Alpha(), 0.8f);
}

TEST_F(StackedGames, ABadStageEndsThePlayWithNothing) {
    // One file is a row short of a deal and the other has a row without its level, so either of
    // them is refused.
    ReplaceResource("MiniGameData/PokeTwo/stage1.txt", "0,0,0\n");
    ReplaceResource("MiniGameData/PokeTwo/stage2.txt", "0,0\n");
    Start(ePokeTwo);
    EXPECT_EQ(AwaitResult(), 0);
    EXPECT_FALSE(Game().CheckSucccess());
}

}  // namespace
}  // namespace fluffin
