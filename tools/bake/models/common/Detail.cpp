#include "bake/models/common/Detail.h"

#include <meshoptimizer.h>

namespace fluffin::bake {
namespace {

/// Fewer triangles than this cost the renderer too little to bother.
constexpr size_t kFewestTriangles = 400;
constexpr int kMostLevels = 6;
/// Beyond this the shape would be seen to change even where the mesh is drawn smallest.
constexpr float kLargestError = 0.02f;
/// A level that keeps more than this share of the one before saves too little.
constexpr float kLeastSaving = 0.75f;

}  // namespace

std::vector<DetailLevel> DetailLevels(const Mesh& mesh) {
    std::vector<DetailLevel> levels;
    std::vector<uint32_t> finer = mesh.indices;
    while (std::ssize(levels) < kMostLevels && finer.size() / 3 >= kFewestTriangles) {
        // Each level starts from the mesh itself, so that errors do not add up, and room for all of it is needed.
        DetailLevel level{.indices = std::vector<uint32_t>(mesh.indices.size())};
        const size_t target = finer.size() * 2 / 3 / 3 * 3;
        level.indices.resize(meshopt_simplify(level.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                              &mesh.vertices[0].position.x, mesh.vertices.size(), sizeof(Vertex),
                                              target, kLargestError, 0, &level.error));
        if (level.indices.empty() || level.indices.size() > finer.size() * kLeastSaving) break;
        meshopt_optimizeVertexCache(level.indices.data(), level.indices.data(), level.indices.size(),
                                    mesh.vertices.size());
        finer = level.indices;
        levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace fluffin::bake
