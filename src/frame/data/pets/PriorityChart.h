#pragma once

#include <array>

#include "frame/consts/Items.h"
#include "platform/core/Math.h"

namespace fluffin {

/// Ranks the pet's needs. Each chart holds rising gauge thresholds; 100 marks an unused slot.
struct PriorityChart {
    static constexpr int GRAPH_MAX_NUM = 14;
    using Thresholds = std::array<float, GRAPH_MAX_NUM>;

    /// From 0, the most urgent, to `GRAPH_MAX_NUM` for a gauge that needs nothing.
    int GetPriorityLevel(Consts::eItemTypes type, float gauge) const;
    /// The number of the item type that the pet wants most, or -1.
    int GetMostPriority(float hungry, float health, float happy, float purity) const;

    Thresholds HungryPriority{};
    Thresholds HealthPriority{};
    Thresholds PurityPriority{};
    Thresholds HappyPriority{};
};

}  // namespace fluffin
