/*
 * Plays the walk by reading the maze and its items from the game's managers, choosing among the
 * routes that MazeRoutes lists, and dragging the finger from chip to chip. FinishWalk repeats this
 * until the goal state comes, and AwaitResult then sees to the result window and the fishing. Maze
 * and layout are read afresh on each call, so a route is good only for the maze it was made from.
 */
#include "support/Walker.h"

#include <algorithm>

#include "frame/MainManager.h"
#include "frame/SceneManager.h"
#include "frame/consts/Maze.h"
#include "shops/prizes/FishingGame.h"
#include "walk/field/MapItemManager.h"
#include "walk/field/PlayerManager.h"
#include "walk/rules/Maze.h"
#include "walk/rules/MazeRoutes.h"

namespace fluffin {
namespace {

/// Above the result's buttons.
constexpr Vec2 kHarmlessSpot{0, 300};
constexpr int kPondFrames = 120;

MainManager& Main() {
    return MainManager::GetInstance();
}

/// In coins, as a player might judge it.
int WorthOf(const ItemLayout& layout, int chip) {
    constexpr int kItemWorth = 30;
    constexpr int kStepItemWorth = 1000;
    const eItemCode code = layout.myNumbers.at(chip);
    // The order of the tests decides: a step item counts 1000 whatever else its chip is. A route
    // over a step item and a separate virus chip still scores 970 before coins.
    if (code == NowStepItemCode()) return kStepItemWorth;
    if (chip == layout.m_GiftChip || code == eItemCode::eITEM_FISH) return kItemWorth;
    return chip == layout.m_VirusChip ? -kItemWorth : CoinValueOf(code);
}

}  // namespace

const ItemLayout& Walker::Layout() {
    return Main().m_ItemManager->Layout();
}

Chips Walker::RouteToGoal() {
    return MazeRoutes(*Main().m_maze, Layout().m_Start, Layout().m_Goal).All().at(0);
}

Chips Walker::RichestRoute() {
    const auto worth = [](const Chips& route) {
        int sum = 0;
        for (const int chip : route) sum += WorthOf(Layout(), chip);
        return sum;
    };
    // Among equally rich routes, max gives the first one listed. It needs at least one route.
    return std::ranges::max(MazeRoutes(*Main().m_maze, Layout().m_Start, Layout().m_Goal).All(), {}, worth);
}

Chips Walker::RouteToDeadEnd() {
    for (int chip = 0; chip < Consts::MAP_CHIP_MAX; ++chip) {
        if (chip == Layout().m_Start || !Main().m_maze->isDeadEnd(chip)) continue;
        const Chips route = MazeRoutes(*Main().m_maze, Layout().m_Start, chip).All().at(0);
        // A route that crosses the goal is no use, as the walk would be over before the dead end.
        if (std::ranges::count(route, Layout().m_Goal) == 0) return route;
    }
    throw DriverError("this maze has no dead end before its goal");
}

void Walker::AwaitMaze() {
    m_Driver.Run("until state eMove");
}

void Walker::Follow(const Chips& route, int framesPerChip) {
    m_Driver.Down(ChipCentre(route.front()));
    for (const int chip : route) {
        m_Driver.Move(ChipCentre(chip));
        // Move takes up a frame itself, so the default of 3 means one frame moving and two waiting
        // on each chip.
        m_Driver.Wait(framesPerChip - 1);
    }
    m_Driver.Up();
}

void Walker::FinishWalk() {
    // A game that has quit stays where it was.
    while (Main().m_eGameState != eGameState::eGoal && !m_Driver.hasQuit()) {
        AwaitMaze();
        Follow(RichestRoute());
    }
    AwaitResult();
}

void Walker::AwaitResult() {
    m_Driver.Run("until object ResultWindowComponent/Frame/Home");
    if (!Main().m_PlayerManager->m_Haul.hasFish()) return;
    m_Driver.Until([&] { return static_cast<bool>(m_Driver.Find<FishingGame>()); });
    m_Driver.Wait(kPondFrames);
    m_Driver.TourShot("walk-fishing");
    while (m_Driver.Find<FishingGame>() && !m_Driver.hasQuit()) m_Driver.Tap(kHarmlessSpot);
    m_Driver.Until([] { return SceneManager::GetInstance().IsFinishFade(); });
    m_Driver.Wait(2);
}

}  // namespace fluffin
