/*
 * Unwraps the parts into one mesh with two textures, one awake and one asleep. Cut splits each
 * part into patches that lie flat along an axis, Shelve packs them at one common scale, Canvas
 * paints them and Sew copies their triangles with texture coordinates. Painting and sewing must
 * use the scale of the last, successful packing, because both compute texels from the corners that
 * it left in the patches.
 */
#include "bake/models/pets/Hide.h"

#include <algorithm>
#include <numeric>

namespace fluffin::bake {
namespace {

/// Texels around each patch, so that its neighbours stay out of it when the pet is drawn small.
constexpr int kMargin = 4;

/// Neighbouring triangles that face the same way along an axis, and so lie flat when seen along it.
struct Patch {
    // Points into the caller's list of parts, which must stay in place while patches are in use.
    const Part* part;
    int axis;
    std::vector<uint32_t> indices;
    // The bounds start inside out, so the first vertex sets both.
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    glm::vec2 corner{0};

    glm::vec2 Flat(uint32_t vertex) const {
        // A part with a detail of 2 gets twice as many texels along each direction as one with a
        // detail of 1.
        const glm::vec3 position = part->mesh.vertices[vertex].position * part->detail;
        return {position[(axis + 1) % 3], position[(axis + 2) % 3]};
    }

    glm::vec2 Texel(uint32_t vertex, float scale) const { return corner + (Flat(vertex) - low) * scale; }
};

/// Twice the axis that the triangle faces along, plus one if it faces the negative way.
int Facing(const Mesh& mesh, size_t triangle) {
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[triangle * 3 + i]].position; };
    const glm::vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    // The front, where the face is, is cut as seldom as can be.
    const glm::vec3 size = glm::abs(normal) * glm::vec3(1, 1, 1.5f);
    // The comparison yields 0 for x or 1 for y. A normal of (0.6, 0.5, 0.45) weighs 0.675 along z,
    // so the triangle counts as facing front and returns 4.
    const int axis = size.z >= std::max(size.x, size.y) ? 2 : size.y > size.x;
    return axis * 2 + (normal[axis] < 0);
}

void Cut(const Part& part, std::vector<Patch>& patches) {
    const std::vector<uint32_t>& indices = part.mesh.indices;
    std::vector<std::vector<int>> touching(part.mesh.vertices.size());
    for (size_t i = 0; i < indices.size(); ++i) touching[indices[i]].push_back(i / 3);

    std::vector<bool> isTaken(indices.size() / 3);
    for (int first = 0; first < std::ssize(isTaken); ++first) {
        if (isTaken[first]) continue;
        const int facing = Facing(part.mesh, first);
        Patch& patch = patches.emplace_back(Patch{&part, facing / 2});
        // Captures the patch by reference, which holds because no patch is added until this one is
        // complete.
        const auto take = [&](int triangle) {
            if (isTaken[triangle] || Facing(part.mesh, triangle) != facing) return;
            isTaken[triangle] = true;
            for (int i = 0; i < 3; ++i) patch.indices.push_back(indices[triangle * 3 + i]);
        };
        take(first);
        // The list of corners is also the queue: `take` appends to it while the loop runs, so it
        // is walked by index. The patch is complete when no vertex leads to a new triangle.
        for (size_t i = 0; i < patch.indices.size(); ++i) {
            const uint32_t vertex = patch.indices[i];
            patch.low = glm::min(patch.low, patch.Flat(vertex));
            patch.high = glm::max(patch.high, patch.Flat(vertex));
            std::ranges::for_each(touching[vertex], take);
        }
    }
}

/// Lays the patches on shelves at `scale` texels to the unit. False when they do not fit.
bool Shelve(std::vector<Patch>& patches, float scale, int size) {
    glm::vec2 next(0);
    float bottom = 0;
    for (Patch& patch : patches) {
        // Half a unit at a scale of 100 takes 50 texels plus 4 on either side, so 58.
        const glm::vec2 extent = glm::ceil((patch.high - patch.low) * scale) + 2.0f * kMargin;
        // A full shelf is closed and the next begins below its tallest patch.
        if (next.x + extent.x > size) next = {0, bottom};
        patch.corner = next + float(kMargin);
        next.x += extent.x;
        bottom = std::max(bottom, next.y + extent.y);
        // The test of x catches a patch that is wider than the whole texture. Corners left by a
        // failed try are overwritten by the next one.
        if (bottom > size || next.x > size) return false;
    }
    return true;
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

class Canvas {
public:
    Canvas(Hide& hide, int size) : m_Hide(hide), m_Size(size), m_IsPainted(size * size) {}

    void Paint(const Patch& patch, float scale) {
        for (size_t i = 0; i < patch.indices.size(); i += 3) PaintTriangle(patch, &patch.indices[i], scale);
    }

    /// Gives each bare texel the colour of the nearest painted one.
    void Bleed() {
        // Set appends each new texel to the list that is being walked, so colour spreads outward
        // one step at a time. `from` is a copy because the list may move as it grows.
        for (size_t i = 0; i < m_Painted.size(); ++i) {
            const glm::ivec2 from = m_Painted[i];
            for (glm::ivec2 step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
                const glm::ivec2 to = glm::clamp(from + step, 0, m_Size - 1);
                if (!isPainted(to)) Set(to, m_Hide.awake.At(from.x, from.y), m_Hide.asleep.At(from.x, from.y));
            }
        }
    }

private:
    bool isPainted(glm::ivec2 texel) const { return m_IsPainted[texel.y * m_Size + texel.x]; }

    void Set(glm::ivec2 texel, glm::vec3 awake, glm::vec3 asleep) {
        // Tested before the flag is set, so a texel enters the list once even if it is painted
        // again.
        if (!isPainted(texel)) m_Painted.push_back(texel);
        m_IsPainted[texel.y * m_Size + texel.x] = true;
        m_Hide.awake.At(texel.x, texel.y) = {awake, 1};
        m_Hide.asleep.At(texel.x, texel.y) = {asleep, 1};
    }

    void PaintTriangle(const Patch& patch, const uint32_t* corners, float scale) {
        const Part& part = *patch.part;
        const glm::vec2 a = patch.Texel(corners[0], scale);
        const glm::vec2 b = patch.Texel(corners[1], scale);
        const glm::vec2 c = patch.Texel(corners[2], scale);
        const float area = Cross(b - a, c - a);
        // The area divides below, so slivers are skipped. Its sign does not matter, as it cancels
        // out in the shares.
        if (std::abs(area) < 1e-4f) return;

        const glm::mat3 points(part.points[corners[0]], part.points[corners[1]], part.points[corners[2]]);
        // The height over each side turns a share into a distance in texels: a share of -0.05 with
        // a height of 10 is half a texel outside.
        const glm::vec3 heights =
            std::abs(area) / glm::vec3(glm::distance(b, c), glm::distance(c, a), glm::distance(a, b));
        const glm::ivec2 low = glm::min(a, glm::min(b, c)) - 1.0f;
        const glm::ivec2 high = glm::max(a, glm::max(b, c)) + 1.0f;
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const glm::vec2 p(x + 0.5f, y + 0.5f);
                const glm::vec3 share = glm::vec3(Cross(b - p, c - p), Cross(c - p, a - p), Cross(a - p, b - p)) / area;
                // Filtering also reads the texels just outside, so those are painted unless they belong to another.
                const glm::vec3 depths = share * heights;
                // A bare texel is taken up to one texel outside the triangle, a painted one only
                // from inside. A triangle that really covers a texel thus replaces a neighbour's
                // overhang, and the margin keeps the overhang off other patches.
                if (std::min({depths.x, depths.y, depths.z}) < (isPainted({x, y}) ? 0 : -1)) continue;
                const glm::vec3 awake = part.paint(points * share);
                Set({x, y}, awake, part.paintAsleep ? part.paintAsleep(points * share) : awake);
            }
        }
    }

    Hide& m_Hide;
    int m_Size;
    std::vector<char> m_IsPainted;
    std::vector<glm::ivec2> m_Painted;
};

void Sew(Mesh& mesh, const Patch& patch, float scale, int size) {
    // Vertices are shared within a patch but not between patches, since the two sides of a cut
    // need different texture coordinates.
    std::map<uint32_t, uint32_t> copies;
    for (uint32_t index : patch.indices) {
        const auto [copy, isNew] = copies.try_emplace(index, mesh.vertices.size());
        if (isNew)
            mesh.vertices.emplace_back(patch.part->mesh.vertices[index]).uv = patch.Texel(index, scale) / float(size);
        mesh.indices.push_back(copy->second);
    }
}

}  // namespace

Hide PaintHide(const std::vector<Part>& parts, int size) {
    std::vector<Patch> patches;
    for (const Part& part : parts) Cut(part, patches);
    // The negative height puts the tallest patches first, so that those on one shelf are about
    // equally high and little space is lost.
    std::ranges::stable_sort(patches, {}, [](const Patch& patch) { return patch.low.y - patch.high.y; });

    float scale = size;
    while (!Shelve(patches, scale, size)) {
        // The scale shrinks by 2 percent a try, from 1024 to about 1003.5 for instance, and the
        // first that fits is kept.
        scale *= 0.98f;
        if (scale < 1) throw std::runtime_error("the parts do not fit into the texture");
    }

    Hide hide{{}, Image(size, size), Image(size, size)};
    Canvas canvas(hide, size);
    for (const Patch& patch : patches) {
        canvas.Paint(patch, scale);
        Sew(hide.mesh, patch, scale, size);
    }
    // Bleeding marks the bare texels as painted, so it has to wait for the last patch, whose
    // overhang would otherwise be refused.
    canvas.Bleed();
    return hide;
}

}  // namespace fluffin::bake
