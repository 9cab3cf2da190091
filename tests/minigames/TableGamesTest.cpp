/*
 * Plays the table games from start to result through taps, swipes and drags. In the longer plays
 * the test reads the game's board, works out a sensible move, makes it on screen and keeps its own
 * tally to compare with the final score. Helpers shared by the tests turn slots, tiles and block
 * places into screen positions. Tests of other settings or stages put changed resource files in
 * place before the game starts, since it reads them as it loads.
 */
#include "minigames/MiniGameFixture.h"
#include "minigames/blocks/TenToItem.h"
#include "minigames/blocks/TenToTen.h"
#include "minigames/cardorder/TrumpNumbers.h"
#include "minigames/doubling/Slide2048.h"
#include "minigames/stacked/StackedTileGame.h"
#include "platform/core/Resources.h"
#include "platform/core/Strings.h"
#include "platform/files/File.h"
#include "platform/files/Storage.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;

// Writes the text to the same relative path under the scratch folder and adds that folder as a
// resource root, so that later reads find the replacement. The parent folders are made first, as
// writing a file does not create them.
void ReplaceResource(const std::string& path, const std::string& text) {
    const std::filesystem::path root = Driver::ScratchFolder();
    std::filesystem::create_directories((root / path).parent_path());
    File::WriteSynced(root / path, text, File::IfExists::eReplace);
    Resources::AddRoot(root);
}

/// A hinted move that takes no 1 from the top of a line, as slots.
std::optional<std::pair<int, int>> UsefulMove(const GapBoard& board) {
    for (int from = 0; from < GapBoard::kSlots; ++from) {
        const int number = board.At(from).number;
        // A 1 already at the top of a line could wander from one empty top to another for ever
        // without bringing the solution nearer.
        if (!board.isHinted(from) || (number == 1 && from % GapBoard::kRows == 0)) continue;
        for (int to = 0; to < GapBoard::kSlots; ++to) {
            // A 10 may go to any gap, so it is wanted just where the card before it is the 9 of
            // its suit. The test for slot 0 keeps the look at the card before from leaving the
            // board.
            const bool isWanted = number < 10 || (to > 0 && board.At(to - 1).Next() == board.At(from));
            if (isWanted && board.CanMove(from, to)) return std::pair(from, to);
        }
    }
    return std::nullopt;
}

class TableGames : public MiniGameFixture {
protected:
    void Shuffle() {
        driver.TapObject("Shuffle");
        AwaitStep(0);
    }

    // Drags a piece so that its first cell lands on the given place. The pointer moves by the
    // distance from that cell to the place: from (10, -300) to (50, 100) it goes 40 right and 400
    // up.
    void DragPiece(const TenToItem& piece, int place) {
        const Vec2 home = piece.Owner().Position();
        driver.Down(home);
        driver.Move(home);
        // The position of the first cell is read after the piece has been picked up, so a shift
        // that the pick-up causes is counted in.
        driver.Move(home + BlockBoard::kGrid.Position(place) - piece.GetFirstArrayPosition());
        driver.Up();
    }

    void TapTile(const TileStack& stack, int tile) { driver.Tap(stack.Tiles().at(tile).place.home); }

    // Takes pairs until play ends, shuffling whenever none is free. One pair is gone by cheat
    // before the first tap, so the count starts at 1 and the shown score is 20 times the count
    // after each further pair. Whole seconds left then add 10 each, and a part of a second adds
    // nothing.
    void PlayStacked(eMiniGameIDs id) {
        int expected = 0;
        const int score = PlayThrough<StackedTileGame>(id, [&](StackedTileGame& game) {
            const TileStack& stack = game.Stack();
            game.CheatPaiDelete();
            int pairs = 1;
            while (isInPlay()) {
                const auto pair = stack.FindFreePair();
                if (!pair) {
                    Shuffle();
                    continue;
                }
                TapTile(stack, pair->first);
                if (pairs == 1) {
                    driver.Wait(30);
                    driver.TourShot(fmt::format("{}-play", MiniGameEntryOf(id).className));
                }
                TapTile(stack, pair->second);
                ASSERT_EQ(game.ShownScore(), 20 * ++pairs);
            }
            driver.Wait();
            // Play may also end with tiles left, and then it must not count as a success.
            EXPECT_EQ(game.CheckSucccess(), stack.isEmpty());
            expected = 20 * pairs + 10 * static_cast<int>(game.TimeLeft() / 60);
        });
        EXPECT_EQ(score, expected);
    }
};

TEST_F(TableGames, CardOrderIsSolvedByTapsAndShufflesThatCostTime) {
    int seconds = 0;
    const int score = PlayThrough<TrumpNumbers>(eNext, [&](TrumpNumbers& game) {
        for (int turn = 0; isInPlay(); ++turn) {
            if (const auto move = UsefulMove(game.Board())) {
                driver.Tap(GapBoard::Position(move->first));
                // The picture shows a chosen card before its gap is tapped. It is skipped if turn
                // 30 happens to be a shuffle.
                if (turn == 30) driver.TourShot("TrumpNumbers-play");
                driver.Tap(GapBoard::Position(move->second));
            } else {
                const float time = game.TimeLeft();
                Shuffle();
                // A shuffle costs 300 ticks, which are 5 of the seconds counted below. The margin
                // of 10 allows for time that runs on while the test waits.
                EXPECT_NEAR(time - game.TimeLeft(), 300, 10);
            }
        }
        seconds = static_cast<int>(game.TimeLeft() / 60);
    });
    // With 1830 ticks left the score would be 400 + 10 * 30 = 700.
    EXPECT_EQ(score, 400 + 10 * seconds);
}

TEST_F(TableGames, CardOrderCanBePlayedByDragging) {
    const std::string path = "Main/Component/TrumpNumbers.yaml";
    ReplaceResource(path, Strings::ReplaceAll(Resources::Read(path).value(), "isPlayMode: false", "isPlayMode: true"));
    Start(eNext);
    AwaitStep(0);
    const GapBoard& board = Game<TrumpNumbers>().Board();
    const auto [from, to] = UsefulMove(board).value();
    // A copy, since the slot will hold something else once the card has moved.
    const GapBoard::Card card = board.At(from);

    // The first drop is away from the chosen gap and must leave the card where it was; the second
    // one lands on the gap.
    driver.Drag(5, {GapBoard::Position(from), {230, -390}});
    EXPECT_EQ(board.At(from), card);
    driver.Drag(5, {GapBoard::Position(from), GapBoard::Position(to)});
    EXPECT_EQ(board.At(to), card);
}

TEST_F(TableGames, DoublingTakesSwipesUntilTheBoardIsBlocked) {
    int sum = 0;
    const int score = PlayThrough<Slide2048>(eDoubleUp, [&](Slide2048& game) {
        driver.Tap({0, 0});
        // Merging keeps the sum and a new card raises it, so a sum still at 6 means the tap was
        // not taken for a swipe.
        EXPECT_EQ(game.Board().Sum(), 6);
        for (int swipe = 0; isInPlay(); ++swipe) {
            // Each swipe is turned a quarter further than the last, so four of them cover all
            // directions.
            driver.Drag(4, {{0, 0}, Rotated({80, 0}, 90.0f * swipe)});
            AwaitStep(0);
            driver.Wait(10);
            if (swipe == 100) driver.TourShot("Slide2048-play");
        }
        sum = game.Board().Sum();
    });
    EXPECT_GT(sum, 100);
    EXPECT_EQ(score, sum);
}

TEST_F(TableGames, BlocksScoreLinesUntilNothingFits) {
    int lines = 0;
    const int score = PlayThrough<TenToTen>(eTentoTen, [&](TenToTen& game) {
        driver.Wait(20);
        // Place 109 lies one row past the 100 cells of the board, so the drop is refused and the
        // tray keeps its three pieces.
        DragPiece(*game.Tray().front(), 109);
        EXPECT_EQ(game.Tray().size(), 3u);

        // The wait comes before each check of play, so that the last drop has been dealt with and
        // the tray is up to date.
        for (int turn = 0; driver.Wait(30), isInPlay(); ++turn) {
            if (turn == 10) driver.TourShot("TenToTen-play");
            // The move is made on a copy first, which tells how many lines the same drop will
            // clear in the game.
            BlockBoard board = game.Board();
            // The result is used unchecked. This holds as long as play ends once no offered piece
            // fits.
            const TenToItem& piece = **std::ranges::find_if(
                game.Tray(), [&](const Ref<TenToItem>& offer) { return board.FitsAnywhere(offer->Shape()); });
            int place = 0;
            while (!board.Fits(piece.Shape(), place)) ++place;
            const BlockBoard::Cleared cleared = board.Place(piece.Shape(), place);
            lines += cleared.rows + cleared.columns;
            DragPiece(piece, place);
        }
        // Time must be left, which shows that the full board ended the play and not the clock.
        EXPECT_GT(game.TimeLeft(), 0);
    });
    EXPECT_GT(lines, 0);
    EXPECT_EQ(score, 50 * lines);
}

TEST_F(TableGames, StackedTilesGoInPairs) {
    PlayStacked(eHongKong);
}

TEST_F(TableGames, StackedCardsGoInPairs) {
    PlayStacked(ePokeTwo);
}

TEST_F(TableGames, TheShuffleWorksOnlyWhenStuckAndDropsTheSelection) {
    std::string sixTowers;
    // The column is i % 6 and the level i / 6: card 13 stands in the second tower, at x -120, on
    // level 2.
    for (int i = 0; i < 108; ++i) sixTowers += fmt::format("{},0,{}\n", i % 6 * 70 - 190, i / 6);
    ReplaceResource("MiniGameData/PokeTwo/stage1.txt", sixTowers);
    ReplaceResource("MiniGameData/PokeTwo/stage2.txt", sixTowers);
    Start(ePokeTwo);
    AwaitStep(0);
    const TileStack& stack = Game<StackedTileGame>().Stack();
    driver.TapObject("Shuffle");
    EXPECT_EQ(Game().CurrentStep(), 0);

    while (stack.FindFreePair()) Game<StackedTileGame>().CheatPaiDelete();
    // Any free tile will do for the selection, as no second one matches it now.
    TapTile(stack, stack.FreeTiles().front());
    EXPECT_TRUE(driver.FindObject("Cursor"));
    Shuffle();
    EXPECT_FALSE(driver.FindObject("Cursor"));
    EXPECT_TRUE(stack.FindFreePair());
}

TEST_F(TableGames, EasyModeDimsTheCoveredTiles) {
    const std::string path = "Main/Component/HongKong.yaml";
    // The setting is changed in the component's text and must be in place before Start.
    ReplaceResource(path, Strings::ReplaceAll(Resources::Read(path).value(), "isEasyMode: false", "isEasyMode: true"));
    Start(eHongKong);
    const auto isBrightTile = [](const Ref<Sprite>& sprite) {
        return sprite->Owner().Name() == "Tile" && sprite->Tint() == Color();
    };
    EXPECT_EQ(std::ranges::count_if(driver.All<Sprite>(), isBrightTile),
              std::ssize(Game<StackedTileGame>().Stack().FreeTiles()));
}

TEST_F(TableGames, ABadStageEndsThePlayWithNothing) {
    ReplaceResource("MiniGameData/PokeTwo/stage1.txt", "0,0,0\n");
    ReplaceResource("MiniGameData/PokeTwo/stage2.txt", "0,0\n");
    Start(ePokeTwo);
    // Neither stage makes a full deal, so the game gives a result of 0 at once instead of waiting
    // for play.
    EXPECT_EQ(AwaitResult(), 0);
    EXPECT_FALSE(Game().CheckSucccess());
}

TEST(StageEditor, WritesWhatWasPaintedOnItsLevels) {
    Driver driver({.settings = {.language = "en", .scene = "HongKongEditor"}});
    const Vec2 write{-160, 340};
    const Vec2 nextLevel{0, 340};
    const Vec2 shift{160, 340};

    driver.Drag(20, {{-189, 240}, {-147, 240}});
    // Levels only go up here, so the rows come out as two on level 0, one on level 1 and one on
    // level 2.
    for (const Vec2 tap : {nextLevel, shift, {-189, 210}, nextLevel, {189, -246}, write}) driver.Tap(tap);
    driver.TourShot("StageEditor");
    EXPECT_EQ(Storage::Read("Resources/MiniGameData/HongKong/test.txt"),
              "-189,240,0\n-147,240,0\n-189,210,1\n189,-246,2\n\n");
}

}  // namespace
}  // namespace fluffin
