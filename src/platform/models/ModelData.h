#pragma once

#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/models/MeshRenderer.h"

namespace fluffin {

/// A baked model, turned into the game's left-handed space. All its instances share it.
struct ModelData {
    static constexpr size_t kMostJoints = 64;

    /// Throws when the resource is missing or is no model.
    static std::shared_ptr<const ModelData> Load(std::string_view path);

    struct Vertex {
        Vec3 position{0};
        Vec3 normal{0, 1, 0};
        Vec2 uv{0};
        glm::vec4 color{1};
        glm::vec4 weights{0};
        glm::u8vec4 joints{0};
    };
    struct Box {
        Vec3 low{INFINITY};
        Vec3 high{-INFINITY};
    };
    struct Buffers;
    /// The part's vertices in fewer triangles, for where it is drawn small.
    struct Detail {
        std::vector<uint32_t> indices;
        /// How far the surface strays, as a share of the part's size.
        float error = 0;
    };
    /// Triangles of one material.
    struct Part {
        /// Emptied when the renderer makes `buffers`, which keep the only copy.
        mutable std::vector<Vertex> vertices;
        mutable std::vector<uint32_t> indices;
        /// Ever coarser, and emptied with `indices`.
        mutable std::vector<Detail> details;
        Material material;
        /// For each joint, around the vertices that it moves, their outline included. One without a skin.
        std::vector<Box> boxes;
        /// Made by the renderer when the part is first drawn.
        mutable std::shared_ptr<Buffers> buffers;
    };

    enum Property { eTranslation, eRotation, eScale, ePropertyCount };
    /// A rotation is x, y, z, w.
    using Pose = std::array<glm::vec4, ePropertyCount>;

    struct Node {
        std::string name;
        Pose rest;
        /// Whether any clip moves it.
        bool isAnimated = false;
        std::vector<int> children;
        std::vector<Part> parts;
        std::vector<int> joints;
        std::vector<Mat4> inverseBinds;
    };
    /// The keys of one property of one node. A pet has some eighty clips, so each value is kept in 16 bits a number,
    /// between the least and the most of the channel's own: a bone then turns to within a hundredth of a degree.
    struct Channel {
        int node;
        Property property;
        /// Shared by the channels that are keyed at the same times.
        std::shared_ptr<const std::vector<float>> times;
        std::vector<glm::i16vec4> steps;
        glm::vec4 middle{0};
        glm::vec4 step{0};

        Channel(int node, Property property, std::shared_ptr<const std::vector<float>> times,
                const std::vector<glm::vec4>& values);
        glm::vec4 Value(size_t key) const { return middle + glm::vec4(steps[key]) * step; }
    };
    struct Clip {
        std::string name;
        float length = 0;
        bool isLooping = false;
        std::vector<Channel> channels;
    };

    std::vector<Node> nodes;
    int root = 0;
    std::vector<Clip> clips;
    std::string defaultClip;
};

void SetLocalPose(Object& object, const ModelData::Pose& pose);

/// Makes a dormant object the top of the model at `path`.
void BuildModel(Object& top, std::string_view path);

}  // namespace fluffin
