#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace fluffin {

/// All of a view, in clip space.
inline constexpr Rect kWholeView{-1, -1, 2, 2};

/// Where something is drawn, and a digest of how.
class Footprint {
public:
    /// For values without padding.
    template <class... T>
    void Digest(const T&... values) {
        (DigestBytes(std::as_bytes(std::span(&values, 1))), ...);
    }
    void DigestBytes(std::span<const std::byte> bytes) {
        m_Look =
            m_Look * 31 + std::hash<std::string_view>()({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }

    /// Takes in a point of clip space. One behind the camera could be anywhere.
    void Reach(glm::vec4 point) {
        m_Low = point.w > 0 ? glm::min(m_Low, Vec2(point) / point.w) : Vec2(-INFINITY);
        m_High = point.w > 0 ? glm::max(m_High, Vec2(point) / point.w) : Vec2(INFINITY);
    }

    uint64_t Look() const { return m_Look; }
    /// Within the view.
    Rect Bounds() const {
        const Vec2 low = glm::clamp(m_Low, -1.f, 1.f);
        const Vec2 size = glm::max(glm::clamp(m_High, -1.f, 1.f) - low, 0.f);
        return {low.x, low.y, size.x, size.y};
    }
    /// Across, also where it reaches out of the view.
    Vec2 Extent() const { return glm::max(m_High - m_Low, 0.f); }

private:
    uint64_t m_Look = 0;
    Vec2 m_Low{INFINITY};
    Vec2 m_High{-INFINITY};
};

/// Joins areas until at most `mostAreas` are left and no two lie so near that one pass over both costs less than two.
std::vector<Rect> Joined(std::vector<Rect> areas, size_t mostAreas);

/// Finds the part of a picture that differs from the frame before, from what each frame draws.
class ChangeTracker {
public:
    void Note(uint64_t look, Rect area);
    /// A few areas that hold all that came, went or changed since the last call; none when nothing did. Areas near
    /// each other are joined, so that the pixels drawn for nothing cost less than another pass over the scene would.
    std::vector<Rect> TakeChanges(size_t mostAreas);

private:
    struct Entry {
        uint64_t look;
        Rect area;
    };

    std::vector<Entry> m_Before;
    std::vector<Entry> m_Now;
};

}  // namespace fluffin
