// Not tests: `./check bench` runs these one by one and compares what they print with the bare scene.

#include "drive/Measure.h"
#include "frame/Global.h"
#include "frame/consts/Items.h"
#include "frame/consts/ToInt.h"
#include "minigames/MiniGameFixture.h"
#include "pet/PetModelManager.h"
#include "platform/host/Display.h"
#include "support/Walker.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;
using DISABLED_GameBench = MiniGameFixture;

constexpr int kFrames = 400;

/// `playFrame` runs exactly one frame, and is told which.
void Bench(const char* screen, const std::function<void(int)>& playFrame, int frames = kFrames) {
    int frame = 0;
    const auto draw = [] {
        Display::Get().Present();
        return Display::Get().DrawCalls();
    };
    fmt::print("bench {} {}", screen,
               Measure(
                   frames, [&] { playFrame(frame++); }, draw));
}

/// With the finger going round an ellipse, once a second.
void BenchDragging(const char* screen, Driver& game, Vec2 centre, Vec2 radii) {
    Bench(screen, [&](int frame) { game.Move(centre + radii * Rotated({1, 0}, frame * 6.f)); });
}

TEST(DISABLED_Bench, Home) {
    PreparedGame game;
    game.Enter();
    game.Wait(300);
    // Long enough for the pet to stroll, with the camera following.
    Bench(
        "home", [&](int) { game.Wait(); }, 4 * kFrames);
}

TEST(DISABLED_Bench, Shower) {
    PreparedGame game({.adjust = [](Global& player, PetModelManager& pet) {
        player.AddItemNum(Consts::eItemTypes::eBATH, 0, 1);
        pet.fPurityPoint = 45;
    }});
    game.Enter(eGameState::eShower);
    game.Wait(40);
    game.Down(game.FindObject("UseItemUI/Item").value().rect.Centre());
    BenchDragging("shower", game, {0, -40}, {14, 14});
}

TEST(DISABLED_Bench, ItemShop) {
    PreparedGame game;
    game.Enter(eGameState::eMeal);
    game.Run("wait 40\ntap @ShopButton\nuntil object Checkout 10\ndown -60 -200");
    BenchDragging("item-shop", game, {-60, -40}, {0, 150});
}

TEST(DISABLED_Bench, Carousel) {
    PreparedGame game;
    game.Enter(eGameState::ePetShopZwei);
    game.Run("wait 90\ntap @Frame/Shop\nwait 60\ntap @Frame/Dog\nwait 90\ndown 0 -100");
    BenchDragging("carousel", game, {0, -100}, {120, 0});
}

TEST(DISABLED_Bench, Walk) {
    PreparedGame game;
    game.Enter(eGameState::eStart);
    Walker walker(game);
    walker.AwaitMaze();
    constexpr int kFramesPerChip = 8;
    const Chips route = Walker::RichestRoute();
    game.Down(ChipCentre(route.front()));
    const auto step = [&](int frame) { game.Move(ChipCentre(route.at(frame / kFramesPerChip))); };
    Bench("walk", step, (std::ssize(route) - 1) * kFramesPerChip);
}

TEST_F(DISABLED_GameBench, Gems) {
    Start(eGemPuzzle);
    // The pile is nearly at the line when the measuring ends.
    driver.Wait(1600);
    Bench(
        "gems", [&](int) { driver.Wait(); }, kFrames / 2);
}

TEST_F(DISABLED_GameBench, Billiards) {
    Start(eBilliards);
    driver.Run("wait 60\ndrag 10 0 -130 4 -300");
    Bench(
        "billiards", [&](int) { driver.Wait(); }, kFrames / 2);
}

TEST_F(DISABLED_GameBench, Chain) {
    Start(ePuzzLoop);
    driver.Run("wait 1200\ndown 100 0");
    BenchDragging("chain", driver, {0, 0}, {100, 100});
}

TEST_F(DISABLED_GameBench, Stall) {
    Start(eFestival);
    driver.Run("wait 120\ndown 0 -100");
    BenchDragging("stall", driver, {0, -100}, {100, 20});
}

/// For the memory that is left after every game and every state of the home.
TEST_F(DISABLED_GameBench, Everything) {
    const auto look = [&] {
        for (int i = 0; i < 10; ++i) {
            driver.Wait(15);
            Display::Get().Present();
        }
    };
    for (int id = 0; id <= ToInt(eSnakeGame); ++id) {
        Coins() = kCoins;
        Open(static_cast<eMiniGameIDs>(id));
        look();
        driver.Enter(eGameState::eStroke);
        look();
    }
    using enum eGameState;
    for (const eGameState state : {eMeal, eCure, eMiniGame, eShower, eLayoutChange, ePetShopZwei, eStart}) {
        driver.Enter(eMainManu);
        look();
        driver.Enter(state);
        look();
    }
    Bench(
        "after-a-tour", [&](int) { driver.Wait(); }, kFrames / 4);
}

}  // namespace
}  // namespace fluffin
