#include "pet/record/WishLottery.h"

namespace fluffin {
namespace {

constexpr int kLevels = 3;

}  // namespace

std::vector<int> DrawWishOrder(std::vector<WishCandidate> candidates, const std::function<int(int)>& drawStart) {
    std::vector<int> order;
    for (int cycle = 1; !candidates.empty(); ++cycle) {
        for (int level = 0; level < kLevels && !candidates.empty(); ++level) {
            if (cycle % (level + 1) != 0) continue;
            // The list shrinks under the pass, so a winner's neighbour is skipped and waits for a later cycle.
            const int start = drawStart(static_cast<int>(candidates.size()));
            for (int i = 0; i < std::ssize(candidates); ++i) {
                const auto candidate = candidates.begin() + (start + i) % std::ssize(candidates);
                if (candidate->level != level) continue;
                order.push_back(candidate->itemCode);
                candidates.erase(candidate);
            }
        }
    }
    return order;
}

}  // namespace fluffin
