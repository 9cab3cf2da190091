#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "bake/models/common/Image.h"

// Everything here is in the game's left-handed space: x right, y up, z away from the pet camera.

namespace fluffin::bake {

struct Transform {
    glm::vec3 translation{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};

    glm::mat4 Matrix() const;
};

/// Turns about z, then x, then y, as the game does.
glm::quat EulerDegrees(glm::vec3 degrees);

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    /// (0, 0) is the texture's top left corner.
    glm::vec2 uv{0};
    glm::vec4 color{1};
    /// Indices into `Model::joints`; only for a skinned node.
    glm::u8vec4 joints{0};
    glm::vec4 weights{1, 0, 0, 0};
};

/// Triangles of one material. cross(b - a, c - a) points out of the front of the triangle a, b, c.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    int material = 0;

    /// Adds a copy of `other`, placed by `matrix`, which may mirror.
    void Append(const Mesh& other, const glm::mat4& matrix = glm::mat4(1));
};

struct Material {
    std::string name;
    glm::vec4 color{1};
    std::shared_ptr<const Image> texture;
    /// Width of the ink outline in model units.
    float outline = 0;
    bool isUnlit = false;
    bool isBlended = false;
    bool isDoubleSided = false;
};

struct Node {
    std::string name;
    /// Always an earlier node; -1 for node 0, the root.
    int parent = -1;
    Transform rest;
    std::vector<Mesh> meshes;
    /// The meshes are in model space at rest and follow `Model::joints`, not this node.
    bool isSkinned = false;
};

/// Linear keys for one property of one node.
struct Channel {
    enum class Path { eTranslation, eRotation, eScale };

    int node = 0;
    Path path = Path::eTranslation;
    /// Seconds, rising.
    std::vector<float> times;
    /// xyz, or a quaternion as xyzw.
    std::vector<glm::vec4> values;

    glm::vec4 At(float time) const;
};

/// The local transform of every node.
using Pose = std::vector<Transform>;

struct Clip {
    std::string name;
    bool isLoop = false;
    std::vector<Channel> channels;

    float Length() const;
};

struct Model {
    std::vector<Node> nodes;
    std::vector<Material> materials;
    /// The nodes that skinned meshes follow, bound in the rest pose.
    std::vector<int> joints;
    std::vector<Clip> clips;
    std::string defaultClip;

    int AddNode(std::string name, int parent, const Transform& rest = {});
    /// Adds a clip from poses spread evenly over `seconds`, both ends included. Keys that add nothing are dropped.
    void AddClip(std::string name, float seconds, bool isLoop, const std::vector<Pose>& poses);

    /// These two throw when there is none of that name.
    int FindNode(std::string_view name) const;
    const Clip& FindClip(std::string_view name) const;

    Pose RestPose() const;
    /// Holds the first and last pose outside the clip.
    Pose PoseAt(const Clip& clip, float time) const;
    /// Each node's matrix in model space.
    std::vector<glm::mat4> Matrices(const Pose& pose) const;
    /// Every mesh, posed and in model space.
    std::vector<Mesh> PosedMeshes(const Pose& pose) const;
};

}  // namespace fluffin::bake
