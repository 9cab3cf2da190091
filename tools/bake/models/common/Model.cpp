/*
 * Turns sampled poses into keyed clips, plays clips back as poses, and places a model's meshes by
 * a pose. `AddClip` reads a track for each node and property, leaves out those that stay at rest
 * and thins the others to linear keys; `PoseAt` starts from the rest pose, so what was left out
 * falls back to it. `Matrices` chains the local transforms from the root down, and `PosedMeshes`
 * uses them for rigid and skinned meshes alike. Nodes must be added before the clips and poses
 * that index them.
 */
#include "bake/models/common/Model.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace fluffin::bake {
namespace {

using Path = Channel::Path;

// One distance serves translations, scales and the four numbers of a quaternion alike.
constexpr float kKeyTolerance = 0.0004f;

glm::quat ToQuat(glm::vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

glm::vec4 Property(const Transform& transform, Path path) {
    const glm::quat& q = transform.rotation;
    if (path == Path::eRotation) return {q.x, q.y, q.z, q.w};
    return {path == Path::eTranslation ? transform.translation : transform.scale, 0};
}

bool isClose(glm::vec4 a, glm::vec4 b) {
    return glm::distance(a, b) < kKeyTolerance;
}

// Compares what lies strictly between the two ends with a line through them, taking the values as
// evenly spaced in time. Neighbours have nothing between them and so count as straight.
bool isStraight(const std::vector<glm::vec4>& values, size_t first, size_t last) {
    for (size_t i = first + 1; i < last; ++i) {
        if (!isClose(values[i], glm::mix(values[first], values[last], float(i - first) / (last - first)))) return false;
    }
    return true;
}

std::vector<glm::vec4> Track(const std::vector<Pose>& poses, int node, Path path) {
    std::vector<glm::vec4> values;
    for (const Pose& pose : poses) {
        const glm::vec4 value = Property(pose[node], path);
        // q and -q are the same rotation. Keeping the signs of neighbours alike lets the
        // straightness test mix the numbers directly, and keeps playback from turning the long
        // way.
        const bool isLongWayRound = path == Path::eRotation && !values.empty() && glm::dot(value, values.back()) < 0;
        values.push_back(isLongWayRound ? -value : value);
    }
    return values;
}

// Greedy: a value is skipped while one line from the last key still fits everything up to the
// value after it. Over 3 seconds, 0, 1, 2, 2 keeps its keys at 0, 2 and 3 seconds. The last value
// is kept even on a straight line, since it gives the clip its length. `values` must not be empty.
Channel Simplified(int node, Path path, const std::vector<glm::vec4>& values, float seconds) {
    Channel channel{node, path, {0}, {values.front()}};
    const size_t last = values.size() - 1;
    for (size_t kept = 0, i = 1; i <= last; ++i) {
        if (i < last && isStraight(values, kept, i + 1)) continue;
        channel.times.push_back(seconds * i / last);
        channel.values.push_back(values[i]);
        kept = i;
    }
    return channel;
}

void Place(Vertex& vertex, const glm::mat4& matrix) {
    // The cofactors turn normals as the inverse transpose does, and also serve a part that is scaled to nothing.
    const glm::mat3 m(matrix);
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    // Cofactors carry the sign of the determinant, so a mirroring matrix would turn normals inward
    // without this factor.
    const glm::vec3 normal = cofactors * vertex.normal * (glm::determinant(m) < 0 ? -1.0f : 1.0f);
    // A part scaled to nothing gives a zero normal; the old one stays, as normalizing zero would
    // give NaN.
    if (glm::length(normal) > 0) vertex.normal = glm::normalize(normal);
    vertex.position = matrix * glm::vec4(vertex.position, 1);
}

Mesh Skinned(Mesh mesh, const std::vector<glm::mat4>& skin) {
    for (Vertex& vertex : mesh.vertices) {
        glm::mat4 matrix(0);
        // All four indices are checked, even those of weight 0, so unused slots must still name a
        // joint. The weights should add up to 1: `Place` does not divide by w, and a smaller sum
        // would pull the vertex toward the origin.
        for (int i = 0; i < 4; ++i) matrix += skin.at(vertex.joints[i]) * vertex.weights[i];
        Place(vertex, matrix);
    }
    return mesh;
}

}  // namespace

glm::mat4 Transform::Matrix() const {
    return glm::scale(glm::translate(glm::mat4(1), translation) * glm::mat4_cast(rotation), scale);
}

glm::quat EulerDegrees(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) * glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, glm::vec3(0, 0, 1));
}

void Mesh::Append(const Mesh& other, const glm::mat4& matrix) {
    const uint32_t base = vertices.size();
    // `other` must be a different mesh, because growing `vertices` would invalidate a loop over
    // itself.
    for (const Vertex& vertex : other.vertices) Place(vertices.emplace_back(vertex), matrix);
    const bool isMirrored = glm::determinant(matrix) < 0;
    for (size_t i = 0; i < other.indices.size(); i += 3) {
        // Mirroring reverses the winding, so two corners trade places to keep the front outside:
        // 0, 1, 2 on a base of 10 becomes 10, 12, 11.
        for (int corner : {0, isMirrored ? 2 : 1, isMirrored ? 1 : 2})
            indices.push_back(base + other.indices[i + corner]);
    }
}

glm::vec4 Channel::At(float time) const {
    // The first key later than `time`, which keeps the divisor below above zero. With keys at 0, 2
    // and 3, a time of 2.5 gives `next` 2 and a fraction of 0.5.
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return values.front();
    if (next == times.size()) return values.back();
    const float fraction = (time - times[next - 1]) / (times[next] - times[next - 1]);
    if (path != Path::eRotation) return glm::mix(values[next - 1], values[next], fraction);
    return Property({.rotation = glm::slerp(ToQuat(values[next - 1]), ToQuat(values[next]), fraction)}, path);
}

float Clip::Length() const {
    float length = 0;
    for (const Channel& channel : channels) length = std::max(length, channel.times.back());
    return length;
}

int Model::AddNode(std::string name, int parent, const Transform& rest) {
    nodes.push_back({std::move(name), parent, rest});
    return nodes.size() - 1;
}

void Model::AddClip(std::string name, float seconds, bool isLoop, const std::vector<Pose>& poses) {
    Clip clip{std::move(name), isLoop};
    for (int node = 0; node < std::ssize(nodes); ++node) {
        for (Path path : {Path::eTranslation, Path::eRotation, Path::eScale}) {
            const std::vector<glm::vec4> values = Track(poses, node, path);
            const glm::vec4 rest = Property(nodes[node].rest, path);
            if (std::ranges::all_of(values, [&](glm::vec4 value) { return isClose(value, rest); })) continue;
            clip.channels.push_back(Simplified(node, path, values, seconds));
        }
    }
    if (clip.channels.empty()) {
        // A clip takes its length from its keys, so even a still one needs two. The root is the game's to move.
        const int node = nodes.size() - 1;
        // A still track of two or more poses shrinks to its two ends, here at 0 and `seconds`,
        // both practically the rest scale.
        clip.channels.push_back(Simplified(node, Path::eScale, Track(poses, node, Path::eScale), seconds));
    }
    clips.push_back(std::move(clip));
}

int Model::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    if (found == nodes.end()) throw std::runtime_error(fmt::format("there is no node \"{}\"", name));
    return found - nodes.begin();
}

// The reference holds until `clips` next changes, as adding a clip may move them all. The first of
// several equal names wins.
const Clip& Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    if (found == clips.end()) throw std::runtime_error(fmt::format("there is no clip \"{}\"", name));
    return *found;
}

Pose Model::RestPose() const {
    Pose pose;
    for (const Node& node : nodes) pose.push_back(node.rest);
    return pose;
}

Pose Model::PoseAt(const Clip& clip, float time) const {
    Pose pose = RestPose();
    for (const Channel& channel : clip.channels) {
        const glm::vec4 value = channel.At(time);
        Transform& transform = pose[channel.node];
        if (channel.path == Path::eTranslation) transform.translation = value;
        if (channel.path == Path::eRotation) transform.rotation = ToQuat(value);
        if (channel.path == Path::eScale) transform.scale = value;
    }
    return pose;
}

std::vector<glm::mat4> Model::Matrices(const Pose& pose) const {
    std::vector<glm::mat4> matrices;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const int parent = nodes[i].parent;
        // One pass is enough because a parent comes before its children, so its matrix is already
        // there.
        matrices.push_back(parent < 0 ? pose[i].Matrix() : matrices[parent] * pose[i].Matrix());
    }
    return matrices;
}

std::vector<Mesh> Model::PosedMeshes(const Pose& pose) const {
    const std::vector<glm::mat4> matrices = Matrices(pose);
    const std::vector<glm::mat4> bound = Matrices(RestPose());
    std::vector<glm::mat4> skin;
    // Undoes the joint's rest placement, then applies the posed one, so the rest pose itself
    // leaves vertices where they are. A joint must not have a zero scale at rest, or there is no
    // inverse.
    for (int joint : joints) skin.push_back(matrices[joint] * glm::inverse(bound[joint]));

    std::vector<Mesh> posed;
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (const Mesh& mesh : nodes[i].meshes) {
            if (nodes[i].isSkinned) {
                posed.push_back(Skinned(mesh, skin));
            } else {
                // Going through `Append` on an empty mesh also corrects the winding under mirrored
                // nodes.
                posed.emplace_back(Mesh{.material = mesh.material}).Append(mesh, matrices[i]);
            }
        }
    }
    return posed;
}

}  // namespace fluffin::bake
