/*
 * Models solids as a distance field and turns the field into triangles. Queries rest on
 * Clay::Distance, which folds the lumps together in the order they were added; Normal, Snap and
 * Hit sample it. Clay::Surface boxes the lumps in, Net joins the grid cells where the sign
 * changes, and the result is thinned out before it gets its normals.
 */
#include "bake/models/pets/Clay.h"

#include <meshoptimizer.h>

#include <algorithm>

namespace fluffin::bake {
namespace {

float SmoothMin(float a, float b, float blend) {
    // Equal distances dip deepest, by blend / 4: two zeros with a blend of 0.08 give -0.02. From a
    // difference of `blend` on, this is the plain minimum. `blend` divides, so it must be above
    // zero.
    const float overlap = std::max(blend - std::abs(a - b), 0.0f) / blend;
    return std::min(a, b) - overlap * overlap * blend / 4;
}

/// A capsule is a row of balls along `axis` whose radius grows by `growth`: which of them, from 0 to 1, is nearest?
float NearestBall(glm::vec3 point, glm::vec3 axis, float growth) {
    const float length = glm::length(axis);
    const float abreast = glm::dot(point, axis) / (length * length);
    const float sine = glm::clamp(growth / length, -0.99f, 0.99f);
    // The nearest ball lies past the foot of the perpendicular, toward the thicker end. With
    // length 1, growth 0.6 and a point 0.4 beside the middle, this adds 0.4 * 0.75 = 0.3, giving
    // 0.8.
    const float ahead = glm::distance(point, axis * abreast) * sine / std::sqrt(1 - sine * sine);
    return glm::clamp(abreast + ahead / length, 0.0f, 1.0f);
}

glm::ivec3 Unit(int axis) {
    glm::ivec3 unit(0);
    unit[axis % 3] = 1;
    return unit;
}

/// Surface nets: a vertex in each cell that the surface crosses, a quad across each edge that it crosses.
class Net {
public:
    Net(const Clay& clay, glm::vec3 low, glm::vec3 high, float cell)
        : m_Clay(clay), m_Low(low), m_Cell(cell), m_Size(glm::ivec3((high - low) / cell) + 2) {
        Sample();
        m_Vertices.assign(m_Distances.size(), -1);
        for (int z = 1; z < m_Size.z - 1; ++z) {
            for (int y = 1; y < m_Size.y - 1; ++y) {
                for (int x = 1; x < m_Size.x - 1; ++x) Join({x, y, z});
            }
        }
    }

    Mesh Take() { return std::move(m_Mesh); }

private:
    int Index(glm::ivec3 at) const { return (at.z * m_Size.y + at.y) * m_Size.x + at.x; }
    glm::vec3 Position(glm::vec3 at) const { return m_Low + at * m_Cell; }

    void Sample() {
        m_Distances.resize(m_Size.x * m_Size.y * m_Size.z);
        for (int z = 0; z < m_Size.z; ++z) {
            for (int y = 0; y < m_Size.y; ++y) {
                for (int x = 0; x < m_Size.x;) {
                    // Far from the surface only the sign matters, and it holds for a while.
                    const float distance = m_Clay.Distance(Position({x, y, z}));
                    // At a distance of 0.2 with cells of 0.013 the surface is some 15 cells off,
                    // so 9 samples share the value. The lower limit of 1 keeps the loop moving.
                    const int run = std::clamp(int(std::abs(distance) / m_Cell * 0.6f), 1, m_Size.x - x);
                    std::fill_n(&m_Distances[Index({x, y, z})], run, distance);
                    x += run;
                }
            }
        }
    }

    uint32_t VertexIn(glm::ivec3 cell) {
        int& vertex = m_Vertices[Index(cell)];
        if (vertex < 0) {
            vertex = m_Mesh.vertices.size();
            m_Mesh.vertices.push_back({m_Clay.Snap(Position(glm::vec3(cell) + 0.5f))});
        }
        return vertex;
    }

    void Join(glm::ivec3 at) {
        const bool isInside = m_Distances[Index(at)] < 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (isInside == (m_Distances[Index(at + Unit(axis))] < 0)) continue;
            // Swapping u and v flips the quad so that it faces outward. With `at` inside and axis
            // 0 they are y and z, whose cross product points along x, out of the clay.
            const glm::ivec3 u = Unit(axis + (isInside ? 1 : 2));
            const glm::ivec3 v = Unit(axis + (isInside ? 2 : 1));
            const uint32_t quad[] = {VertexIn(at - u - v), VertexIn(at - v), VertexIn(at), VertexIn(at - u)};
            for (int corner : {0, 1, 2, 0, 2, 3}) m_Mesh.indices.push_back(quad[corner]);
        }
    }

    const Clay& m_Clay;
    glm::vec3 m_Low;
    float m_Cell;
    glm::ivec3 m_Size;
    std::vector<float> m_Distances;
    std::vector<int> m_Vertices;
    Mesh m_Mesh;
};

void Simplify(Mesh& mesh, int triangles) {
    auto& [vertices, indices, material] = mesh;
    // So wide an error limit lets the triangle count decide. The result may still stay above the
    // target, hence the resize to what is returned.
    indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &vertices[0].position.x,
                                    vertices.size(), sizeof(Vertex), triangles * 3, 1, 0, nullptr));
    vertices.resize(meshopt_optimizeVertexFetch(vertices.data(), indices.data(), indices.size(), vertices.data(),
                                                vertices.size(), sizeof(Vertex)));
}

}  // namespace

Lump Lump::Ellipsoid(glm::vec3 centre, glm::vec3 radii, float blend) {
    return {centre, centre, glm::vec2(1), radii, blend};
}

// Measures with the stretch undone, then scales back. For an ellipsoid of radii (2, 1, 1) and a
// point at x = 4, that is (2 - 1) * 2 / 1 = 2, the true gap.
float Lump::Distance(glm::vec3 point) const {
    const glm::vec3 local = (point - from) / stretch;
    const glm::vec3 axis = (to - from) / stretch;
    const float along = from == to ? 0 : NearestBall(local, axis, radii.y - radii.x);
    const glm::vec3 outward = local - axis * along + 1e-6f;
    const float reach = glm::length(outward);
    // Dividing by the slope turns the stretched distance back into nearly a true one.
    return (reach - glm::mix(radii.x, radii.y, along)) * reach / glm::length(outward / stretch);
}

float Clay::Distance(glm::vec3 point) const {
    float distance = 10;
    for (const Lump& lump : m_Lumps) {
        const float sign = lump.isHollow ? -1 : 1;
        // Flipping the sign before and after turns the union into a cut, so a hollow lump carves
        // only what was added before it.
        distance = sign * SmoothMin(sign * distance, lump.Distance(point), lump.blend);
    }
    return distance;
}

glm::vec3 Clay::Normal(glm::vec3 point) const {
    constexpr float kStep = 0.003f;
    glm::vec3 slope(1e-9f);
    // The four corners add up to zero, so the distance they have in common cancels and only the
    // slope remains.
    for (glm::vec3 corner : {glm::vec3(1, -1, -1), {-1, -1, 1}, {-1, 1, -1}, {1, 1, 1}}) {
        slope += corner * Distance(point + corner * kStep);
    }
    return glm::normalize(slope);
}

glm::vec3 Clay::Snap(glm::vec3 point) const {
    const glm::vec3 normal = Normal(point);
    for (int i = 0; i < 2; ++i) point -= normal * Distance(point);
    return point;
}

glm::vec3 Clay::Hit(glm::vec3 origin, glm::vec3 direction) const {
    for (int i = 0; i < 200; ++i) {
        const float distance = Distance(origin);
        if (distance < 1e-4f) return origin;
        // The field is not an exact distance, so a full step could jump through the surface.
        origin += direction * distance * 0.7f;
    }
    throw std::runtime_error("a feature lies beside the body");
}

Mesh Clay::Surface(float cell, int triangles) const {
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high = -low;
    for (const Lump& lump : m_Lumps) {
        // Melting bulges past the lumps, and Net makes no quads for the outermost samples, so the
        // box needs room to spare.
        const glm::vec3 reach = lump.stretch * std::max(lump.radii.x, lump.radii.y) + lump.blend / 2 + 3 * cell;
        low = glm::min(low, glm::min(lump.from, lump.to) - reach);
        high = glm::max(high, glm::max(lump.from, lump.to) + reach);
    }
    Mesh mesh = Net(*this, low, high, cell).Take();
    Simplify(mesh, triangles);
    for (Vertex& vertex : mesh.vertices) vertex.normal = Normal(vertex.position);
    return mesh;
}

}  // namespace fluffin::bake
