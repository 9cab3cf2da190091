#pragma once

#include <vector>

#include "bake/models/common/Model.h"

namespace fluffin::bake {

/// A tapered capsule, stretched about its start. With no length it is an ellipsoid.
struct Lump {
    glm::vec3 from{0};
    glm::vec3 to{0};
    glm::vec2 radii{1};
    glm::vec3 stretch{1};
    /// How far from their seam it melts into the lumps before it.
    float blend = 0.08f;
    bool isHollow = false;

    static Lump Ellipsoid(glm::vec3 centre, glm::vec3 radii, float blend = 0.08f);
    float Distance(glm::vec3 point) const;
};

/// Lumps melted together: a distance field.
class Clay {
public:
    void Add(const Lump& lump) { m_Lumps.push_back(lump); }
    void Add(const std::vector<Lump>& lumps) { m_Lumps.insert(m_Lumps.end(), lumps.begin(), lumps.end()); }

    /// Negative inside.
    float Distance(glm::vec3 point) const;
    glm::vec3 Normal(glm::vec3 point) const;
    /// The nearest point of the surface, for a point that is close to it.
    glm::vec3 Snap(glm::vec3 point) const;
    /// Where a ray from outside first meets the surface. Throws when it misses.
    glm::vec3 Hit(glm::vec3 origin, glm::vec3 direction) const;

    /// The surface, found in cells of the given size and then simplified to about `triangles`.
    Mesh Surface(float cell, int triangles) const;

private:
    std::vector<Lump> m_Lumps;
};

}  // namespace fluffin::bake
