#include "bake/models/common/GlbWriter.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <sstream>

#include "bake/common/Oven.h"
#include "bake/models/common/Detail.h"

namespace fluffin::bake {
namespace {

using Extras = tinygltf::Value::Object;

const glm::vec3 kMirror(-1, 1, 1);
const glm::vec4 kMirrorRotation(1, -1, -1, 1);
constexpr int kNoTarget = 0;

template <class Vector>
std::vector<double> Doubles(const Vector& vector) {
    return {glm::value_ptr(vector), glm::value_ptr(vector) + Vector::length()};
}

template <class Range, class Function>
auto Mapped(const Range& range, Function function) {
    std::vector<decltype(function(range.front()))> result;
    for (const auto& item : range) result.push_back(function(item));
    return result;
}

class GlbWriter {
public:
    explicit GlbWriter(const Model& model) : m_Model(model) {
        m_File.asset.generator = "Fluffin";
        m_File.buffers.emplace_back();
        for (const Material& material : model.materials) AddMaterial(material);
        for (const Node& node : model.nodes) AddNode(node);
        if (!model.joints.empty()) AddSkin();
        for (const Clip& clip : model.clips) AddClip(clip);

        tinygltf::Scene& scene = m_File.scenes.emplace_back();
        scene.nodes = {0};
        if (!model.defaultClip.empty()) {
            scene.extras = tinygltf::Value(Extras{{"defaultClip", tinygltf::Value(model.defaultClip)}});
        }
        m_File.defaultScene = 0;
    }

    std::string Bytes() {
        std::ostringstream stream;
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&m_File, stream, false, true)) {
            throw std::runtime_error("the model cannot be written");
        }
        return stream.str();
    }

private:
    int AddView(const void* data, size_t size, int target) {
        std::vector<unsigned char>& buffer = m_File.buffers[0].data;
        tinygltf::BufferView& view = m_File.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = size;
        view.target = target;
        const auto* bytes = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), bytes, bytes + size);
        buffer.resize((buffer.size() + 3) / 4 * 4);
        return m_File.bufferViews.size() - 1;
    }

    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int target, int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        tinygltf::Accessor& accessor = m_File.accessors.emplace_back();
        accessor.bufferView = AddView(values.data(), values.size() * sizeof(T), target);
        accessor.count = values.size();
        accessor.type = type;
        accessor.componentType = component;
        return m_File.accessors.size() - 1;
    }

    int AddTexture(const Image& picture) {
        const std::string png = picture.ToPng();
        tinygltf::Image& image = m_File.images.emplace_back();
        image.bufferView = AddView(png.data(), png.size(), kNoTarget);
        image.mimeType = "image/png";
        m_File.textures.emplace_back().source = m_File.images.size() - 1;
        return m_File.textures.size() - 1;
    }

    void AddMaterial(const Material& material) {
        tinygltf::Material& out = m_File.materials.emplace_back();
        out.name = material.name;
        out.pbrMetallicRoughness.baseColorFactor = Doubles(material.color);
        out.pbrMetallicRoughness.metallicFactor = 0;
        if (material.texture) out.pbrMetallicRoughness.baseColorTexture.index = AddTexture(*material.texture);
        if (material.isBlended) out.alphaMode = "BLEND";
        out.doubleSided = material.isDoubleSided;
        Extras extras;
        if (material.outline > 0) extras["outline"] = tinygltf::Value(double(material.outline));
        if (material.isUnlit) extras["unlit"] = tinygltf::Value(true);
        if (!extras.empty()) out.extras = tinygltf::Value(extras);
    }

    int AddPositions(const Mesh& mesh) {
        const auto positions = Mapped(mesh.vertices, [](const Vertex& v) { return v.position * kMirror; });
        glm::vec3 low = positions.front();
        glm::vec3 high = low;
        for (const glm::vec3& position : positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        const int accessor = AddAccessor(positions, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
        m_File.accessors[accessor].minValues = Doubles(low);
        m_File.accessors[accessor].maxValues = Doubles(high);
        return accessor;
    }

    tinygltf::Primitive Primitive(const Mesh& mesh, bool isSkinned) {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = mesh.material;
        const auto attribute = [&](const char* name, int type, auto get,
                                   int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
            primitive.attributes[name] =
                AddAccessor(Mapped(mesh.vertices, get), type, TINYGLTF_TARGET_ARRAY_BUFFER, component);
        };
        primitive.attributes["POSITION"] = AddPositions(mesh);
        attribute("NORMAL", TINYGLTF_TYPE_VEC3, [](const Vertex& v) { return glm::normalize(v.normal) * kMirror; });
        if (m_Model.materials.at(mesh.material).texture) {
            attribute("TEXCOORD_0", TINYGLTF_TYPE_VEC2, [](const Vertex& v) { return v.uv; });
        }
        if (std::ranges::any_of(mesh.vertices, [](const Vertex& v) { return v.color != glm::vec4(1); })) {
            attribute("COLOR_0", TINYGLTF_TYPE_VEC4, [](const Vertex& v) { return glm::clamp(v.color, 0.0f, 1.0f); });
        }
        if (isSkinned) {
            // A joint without weight must be joint 0.
            const auto joints = [](const Vertex& v) {
                return v.joints * glm::u8vec4(glm::greaterThan(v.weights, glm::vec4(0)));
            };
            attribute("JOINTS_0", TINYGLTF_TYPE_VEC4, joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            attribute("WEIGHTS_0", TINYGLTF_TYPE_VEC4,
                      [](const Vertex& v) { return v.weights / glm::dot(v.weights, glm::vec4(1)); });
        }

        primitive.indices = AddIndices(mesh.indices);
        tinygltf::Value::Array details;
        for (const DetailLevel& level : DetailLevels(mesh)) {
            details.emplace_back(Extras{{"indices", tinygltf::Value(AddIndices(level.indices))},
                                        {"error", tinygltf::Value(double(level.error))}});
        }
        if (!details.empty()) primitive.extras = tinygltf::Value(Extras{{"details", tinygltf::Value(details)}});
        return primitive;
    }

    /// Mirrored, which turns every triangle.
    int AddIndices(std::vector<uint32_t> indices) {
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        return AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER,
                           TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    }

    void AddNode(const Node& node) {
        if (node.parent >= 0) m_File.nodes.at(node.parent).children.push_back(m_File.nodes.size());
        tinygltf::Node& out = m_File.nodes.emplace_back();
        const glm::quat& rotation = node.rest.rotation;
        out.name = node.name;
        out.translation = Doubles(node.rest.translation * kMirror);
        out.rotation = Doubles(glm::vec4(rotation.x, rotation.y, rotation.z, rotation.w) * kMirrorRotation);
        out.scale = Doubles(node.rest.scale);
        if (node.meshes.empty()) return;

        out.mesh = m_File.meshes.size();
        if (node.isSkinned) out.skin = 0;
        m_File.meshes.emplace_back().primitives =
            Mapped(node.meshes, [&](const Mesh& mesh) { return Primitive(mesh, node.isSkinned); });
    }

    void AddSkin() {
        const glm::mat4 mirror = Transform{.scale = kMirror}.Matrix();
        const std::vector<glm::mat4> bound = m_Model.Matrices(m_Model.RestPose());
        const auto inverses = Mapped(m_Model.joints, [&](int joint) {
            glm::mat4 inverse = mirror * glm::inverse(bound[joint]) * mirror;
            inverse[3][3] = 1;
            return inverse;
        });
        tinygltf::Skin& skin = m_File.skins.emplace_back();
        skin.joints = m_Model.joints;
        skin.inverseBindMatrices = AddAccessor(inverses, TINYGLTF_TYPE_MAT4, kNoTarget);
    }

    /// The keys of all clips lie in one view, and equal runs of them only once: a pet has thousands.
    template <class T>
    int AddKeys(const std::vector<T>& keys, int type) {
        const std::string bytes(reinterpret_cast<const char*>(keys.data()), keys.size() * sizeof(T));
        const auto [known, isNew] = m_Keys.try_emplace({type, bytes}, m_File.accessors.size());
        if (!isNew) return known->second;

        if (m_Keys.size() == 1) AddView(bytes.data(), 0, kNoTarget);
        tinygltf::BufferView& view = m_File.bufferViews.back();
        tinygltf::Accessor& accessor = m_File.accessors.emplace_back();
        accessor.bufferView = m_File.bufferViews.size() - 1;
        accessor.byteOffset = view.byteLength;
        accessor.count = keys.size();
        accessor.type = type;
        accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        view.byteLength += bytes.size();
        std::vector<unsigned char>& buffer = m_File.buffers[0].data;
        buffer.insert(buffer.end(), bytes.begin(), bytes.end());
        return known->second;
    }

    int AddKeyValues(const Channel& channel) {
        if (channel.path == Channel::Path::eRotation) {
            const auto mirrored = [](glm::vec4 value) { return glm::normalize(value) * kMirrorRotation; };
            return AddKeys(Mapped(channel.values, mirrored), TINYGLTF_TYPE_VEC4);
        }
        const glm::vec3 factor = channel.path == Channel::Path::eTranslation ? kMirror : glm::vec3(1);
        const auto mirrored = [&](glm::vec4 value) { return glm::vec3(value) * factor; };
        return AddKeys(Mapped(channel.values, mirrored), TINYGLTF_TYPE_VEC3);
    }

    void AddClip(const Clip& clip) {
        constexpr const char* kPathNames[] = {"translation", "rotation", "scale"};
        tinygltf::Animation& animation = m_File.animations.emplace_back();
        animation.name = clip.name;
        if (clip.isLoop) animation.extras = tinygltf::Value(Extras{{"loop", tinygltf::Value(true)}});
        for (const Channel& channel : clip.channels) {
            tinygltf::AnimationChannel& out = animation.channels.emplace_back();
            out.sampler = animation.samplers.size();
            out.target_node = channel.node;
            out.target_path = kPathNames[int(channel.path)];

            tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
            sampler.input = AddKeys(channel.times, TINYGLTF_TYPE_SCALAR);
            m_File.accessors[sampler.input].minValues = {channel.times.front()};
            m_File.accessors[sampler.input].maxValues = {channel.times.back()};
            sampler.output = AddKeyValues(channel);
        }
    }

    const Model& m_Model;
    tinygltf::Model m_File;
    std::map<std::pair<int, std::string>, int> m_Keys;
};

}  // namespace

void WriteGlb(const Model& model, const fs::path& path) {
    WriteFile(path, GlbWriter(model).Bytes());
}

}  // namespace fluffin::bake
