/*
 * Collects all simple routes between two chips by backtracking in the constructor; each later
 * search draws its own pair from that list, so two calls may speak of different routes.
 */
#include "walk/rules/MazeRoutes.h"

#include <algorithm>

namespace fluffin {
namespace {

bool Passes(const Chips& route, int chip) {
    return std::ranges::find(route, chip) != route.end();
}

}  // namespace

MazeRoutes::MazeRoutes(const MazeWalls& walls, int start, int goal) {
    i_WantBeHappy(walls, start, goal);
}

void MazeRoutes::i_WantBeHappy(const MazeWalls& walls, int chip, int goal) {
    if (Passes(m_PassingList, chip)) return;
    m_PassingList.push_back(chip);
    if (chip == goal) {
        m_PassingListList.push_back(m_PassingList);
    } else {
        for (const Side side : kSides) {
            // The maze's edges count as walls, so the search does not step outside.
            if (!walls.isWall(chip, side)) i_WantBeHappy(walls, ChipBeyond(chip, side), goal);
        }
    }
    // Frees the chip for other routes that come to it by another way.
    m_PassingList.pop_back();
}

std::pair<Chips, Chips> MazeRoutes::DrawPair() const {
    if (!hasChoice()) return {};
    const int count = static_cast<int>(m_PassingListList.size());
    const int first = Random::Range(0, count);
    int second = Random::Range(0, count);
    // Moves on to the next route and wraps: of three routes, drawing 2 twice gives 2 and 0.
    if (second == first) second = (first + 1) % count;

    std::pair routes{m_PassingListList.at(first), m_PassingListList.at(second)};
    if (routes.second.size() > routes.first.size()) std::swap(routes.first, routes.second);
    return routes;
}

Chips MazeRoutes::i_RootSearch() const {
    std::pair routes = DrawPair();
    // Start and goal go too, as both routes hold them.
    std::erase_if(routes.first, [&](int chip) { return Passes(routes.second, chip); });
    return routes.first;
}

Chips MazeRoutes::i_SameRootChecker() const {
    return DrawPair().first;
}

}  // namespace fluffin
