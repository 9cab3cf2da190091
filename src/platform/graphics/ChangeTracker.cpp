#include "platform/graphics/ChangeTracker.h"

#include <algorithm>
#include <utility>

namespace fluffin {

void ChangeTracker::Note(uint64_t look, Rect area) {
    if (area.width > 0 && area.height > 0) m_Now.push_back({look, area});
}

Rect ChangeTracker::TakeChanges() {
    std::ranges::sort(m_Now, {}, &Entry::look);
    std::vector<Entry> changed;
    std::ranges::set_symmetric_difference(m_Before, m_Now, std::back_inserter(changed), {}, &Entry::look, &Entry::look);
    m_Before = std::exchange(m_Now, {});

    Rect all = changed.empty() ? Rect{} : changed.front().area;
    for (const Entry& entry : changed) all = Union(all, entry.area);
    return all;
}

}  // namespace fluffin
