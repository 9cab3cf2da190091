#pragma once

#include <functional>
#include <vector>

namespace fluffin {

struct WishCandidate {
    int itemCode;
    int level;  ///< 0 is considered in every cycle, 1 in every second, 2 in every third.
};

/// Every candidate's item code once, the common wishes tending to come first. `drawStart(n)` gives 0 to n - 1.
std::vector<int> DrawWishOrder(std::vector<WishCandidate> candidates, const std::function<int(int)>& drawStart);

}  // namespace fluffin
