/*
 * Ranks how urgently the pet needs each type of care, where a lower level is more urgent.
 * GetMostPriority compares the levels of the four gauges and returns the item type of the lowest,
 * or -1 when none is below 40.
 */
#include "frame/data/pets/PriorityChart.h"
#include "frame/consts/Items.h"

#include <algorithm>

namespace fluffin {
namespace {

constexpr float kContentFrom = 40;
constexpr float kUnusedSlot = 100;

int LevelIn(const PriorityChart::Thresholds& chart, float gauge) {
    // Searches from the highest level down for a threshold strictly below the gauge. With 10 at
    // level 1, 20 at level 2 and the rest unused, 15 and 20 both give 1, and 21 gives 2.
    for (int level = PriorityChart::GRAPH_MAX_NUM - 1; level > 0; --level) {
        if (chart[level] != kUnusedSlot && chart[level] < gauge) return level;
    }
    return 0;
}

}  // namespace

int PriorityChart::GetPriorityLevel(Consts::eItemTypes type, float gauge) const {
    using enum Consts::eItemTypes;
    // One above the highest chart level, so a contented gauge loses to every needy one.
    if (gauge >= kContentFrom) return GRAPH_MAX_NUM;
    switch (type) {
    case eFOOD:
        return LevelIn(HungryPriority, gauge);
    case eDRUG:
        return LevelIn(HealthPriority, gauge);
    case eTOYS:
        return LevelIn(HappyPriority, gauge);
    case eBATH:
        return LevelIn(PurityPriority, gauge);
    default:
        return 0;
    }
}

int PriorityChart::GetMostPriority(float hungry, float health, float happy, float purity) const {
    using enum Consts::eItemTypes;
    // Indexed by item type, so that the earlier type wins a tie.
    const std::array levels = {GetPriorityLevel(eFOOD, hungry), GetPriorityLevel(eDRUG, health),
                               GetPriorityLevel(eTOYS, happy), GetPriorityLevel(eBATH, purity)};
    const auto lowest = std::ranges::min_element(levels);
    return *lowest < GRAPH_MAX_NUM ? static_cast<int>(lowest - levels.begin()) : -1;
}

}  // namespace fluffin
