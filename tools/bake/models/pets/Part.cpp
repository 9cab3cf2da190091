/*
 * Puts a mesh in its place, keeps its unplaced points for the painter, and ties the vertices to
 * one bone or to two neighbours in a chain.
 */
#include "bake/models/pets/Part.h"

namespace fluffin::bake {

Part::Part(const Mesh& local, const glm::mat4& placement, Painter painter) : paint(std::move(painter)) {
    mesh.Append(local, placement);
    for (const Vertex& vertex : local.vertices) points.push_back(vertex.position);
}

void Part::Follow(int bone) {
    for (Vertex& vertex : mesh.vertices) vertex.joints.x = bone;
}

void Part::Follow(const std::vector<int>& bones, const std::function<float(glm::vec3)>& share) {
    const int last = bones.size() - 1;
    for (size_t i = 0; i < points.size(); ++i) {
        const float along = glm::clamp<float>(share(points[i]), 0, last);
        // A share of 1.25 gives the second bone 0.75 and the third 0.25. The cap lets a share at
        // the very end use the last pair, so the list needs two bones or more.
        const int first = std::min(int(along), last - 1);
        mesh.vertices[i].joints = {bones[first], bones[first + 1], 0, 0};
        mesh.vertices[i].weights = {1 - (along - first), along - first, 0, 0};
    }
}

}  // namespace fluffin::bake
