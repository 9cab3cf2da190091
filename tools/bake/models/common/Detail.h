#pragma once

#include <cstdint>
#include <vector>

#include "bake/models/common/Model.h"

namespace fluffin::bake {

/// The same vertices in fewer triangles, for a mesh that is drawn small.
struct DetailLevel {
    std::vector<uint32_t> indices;
    /// How far the surface strays, as a share of the mesh's size.
    float error = 0;
};

/// Ever coarser levels below the mesh itself, each with at most about two thirds of the triangles of the one before.
/// Seams of the texture stay where they are. Small meshes have none.
std::vector<DetailLevel> DetailLevels(const Mesh& mesh);

}  // namespace fluffin::bake
