/*
 * Compares the digests of this frame with those of the frame before and turns the differences into
 * a few rectangles. Note gathers a frame's entries, and TakeChanges closes the frame: its entries
 * become the base for the next comparison.
 */
#include "platform/graphics/ChangeTracker.h"

#include <algorithm>
#include <utility>

namespace fluffin {

void ChangeTracker::Note(uint64_t look, Rect area) {
    if (area.width > 0 && area.height > 0) m_Now.push_back({look, area});
}

std::vector<Rect> ChangeTracker::TakeChanges(size_t mostAreas) {
    // The set difference needs both lists sorted by look; m_Before still is from the last call.
    // Something that changed leaves both its old and its new look, so the area it left is covered
    // too.
    std::ranges::sort(m_Now, {}, &Entry::look);
    std::vector<Entry> changed;
    std::ranges::set_symmetric_difference(m_Before, m_Now, std::back_inserter(changed), {}, &Entry::look, &Entry::look);
    m_Before = std::exchange(m_Now, {});

    std::vector<Rect> areas;
    for (const Entry& entry : changed) areas.push_back(entry.area);
    return Joined(std::move(areas), mostAreas);
}

std::vector<Rect> Joined(std::vector<Rect> areas, size_t mostAreas) {
    // Joining costs the pixels between; another pass costs about as much as this many of clip space's 4 square units.
    constexpr float kPassCost = 0.05f;
    // Joining the nearest pair costs the cube of their number, so a crowd is first halved, neighbour with neighbour.
    constexpr size_t kMostWeighed = 24;
    const auto size = [](const Rect& area) { return area.width * area.height; };
    // 100 areas become 50, 25 and then 13; an odd one out passes on alone.
    while (areas.size() > kMostWeighed) {
        std::ranges::sort(areas, {}, [](const Rect& area) { return std::pair(area.Centre().y, area.Centre().x); });
        std::vector<Rect> halved;
        for (size_t i = 0; i < areas.size(); i += 2)
            halved.push_back(i + 1 < areas.size() ? Union(areas[i], areas[i + 1]) : areas[i]);
        areas = std::move(halved);
    }
    while (areas.size() > 1) {
        float cheapest = INFINITY;
        std::pair<size_t, size_t> pair;
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                // Two 0.1 by 0.1 squares with a gap of 0.1 have a union of 0.03 and waste 0.01, so
                // they join. Overlap can make this negative.
                const float waste = size(Union(areas[i], areas[j])) - size(areas[i]) - size(areas[j]);
                if (waste < cheapest) {
                    cheapest = waste;
                    pair = {i, j};
                }
            }
        }
        // Above the limit, joining goes on whatever it costs.
        if (cheapest > kPassCost && areas.size() <= mostAreas) break;
        areas[pair.first] = Union(areas[pair.first], areas[pair.second]);
        // The second index is the larger, so erasing it leaves the first in place.
        areas.erase(areas.begin() + static_cast<ptrdiff_t>(pair.second));
    }
    return areas;
}

}  // namespace fluffin
