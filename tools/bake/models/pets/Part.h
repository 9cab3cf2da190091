#pragma once

#include "bake/models/pets/Coat.h"

namespace fluffin::bake {

/// A piece of a pet, skinned and in model space, before it has its place in the texture.
struct Part {
    /// Places a mesh that is painted in its own space.
    Part(const Mesh& local, const glm::mat4& placement, Painter painter);

    void Follow(int bone);
    /// `share` runs from 0 at the first of the bones to 1 at the second, 2 at the third and so on.
    void Follow(const std::vector<int>& bones, const std::function<float(glm::vec3 point)>& share);

    Mesh mesh;
    /// For each vertex, the point that the painters are asked about.
    std::vector<glm::vec3> points;
    Painter paint;
    /// Only if it looks different while the pet sleeps.
    Painter paintAsleep;
    /// Texels to the unit, against those of other parts.
    float detail = 1;
};

}  // namespace fluffin::bake
