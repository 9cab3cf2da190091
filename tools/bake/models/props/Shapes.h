#pragma once

#include "bake/models/common/Model.h"

namespace fluffin::bake {

/// A corner of a flat outline, cut back by `round` along both of its edges and replaced by a curve.
struct Corner {
    glm::vec2 position;
    float round;
};

/// Meshes of simple solids with rounded edges. The smaller a curve, the fewer triangles it gets.
class Shapes {
public:
    /// `detail` is 1 for the back of a room, and more for things that are seen from near by.
    explicit Shapes(float detail) : m_Detail(detail) {}

    Mesh Box(glm::vec3 size, float round) const;
    /// A texture wraps round it like a map round a globe.
    Mesh Ball(glm::vec3 radii) const;
    /// Lies flat around the y axis.
    Mesh Ring(float radius, float thickness) const;
    /// Turns a profile of (radius, height) about the y axis. It runs from the bottom outwards and up.
    Mesh Lathe(const std::vector<Corner>& profile) const;
    /// Follows a smooth curve through the points, with round ends. The radii are spread evenly along it.
    Mesh Tube(const std::vector<glm::vec3>& points, const std::vector<float>& radii) const;
    /// An outline in x and y, facing the camera. Without depth it is a single face.
    Mesh Slab(std::vector<Corner> outline, float depth, float bevel) const;

private:
    struct CurvePoint {
        glm::vec2 position;
        glm::vec2 normal;
    };

    int Segments(float radius, float radians) const;
    std::vector<CurvePoint> Rounded(const std::vector<Corner>& corners, bool isClosed) const;

    float m_Detail;
};

}  // namespace fluffin::bake
