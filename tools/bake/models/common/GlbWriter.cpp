/*
 * Builds a whole glTF model in memory and turns it into one binary file. The constructor adds
 * materials, nodes with their meshes, the skin and the clips, and their data is appended to a
 * single buffer through AddView. Materials and nodes keep the order of the source model, so its
 * material, node and joint numbers are written unchanged. Points, normals, rotations, bind
 * matrices, triangles and clip keys must all be mirrored in x alike, or skinned and animated parts
 * would no longer fit together.
 */
#include "bake/models/common/GlbWriter.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <sstream>

#include "bake/common/Oven.h"
#include "bake/models/common/Detail.h"

namespace fluffin::bake {
namespace {

using Extras = tinygltf::Value::Object;

const glm::vec3 kMirror(-1, 1, 1);
// In x, y, z, w order. Mirroring in x keeps the x part of a rotation and reverses its y and z
// parts: a quarter turn about y, (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
const glm::vec4 kMirrorRotation(1, -1, -1, 1);
// For views that hold neither vertices nor indices.
constexpr int kNoTarget = 0;
/// The first word of the clips' view.
constexpr uint32_t kClipsFormat = 1;

template <class Vector>
std::vector<double> Doubles(const Vector& vector) {
    return {glm::value_ptr(vector), glm::value_ptr(vector) + Vector::length()};
}

template <class Range, class Function>
auto Mapped(const Range& range, Function function) {
    // The call inside decltype is never run, so an empty range is fine and gives an empty vector.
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
        // Must come before the scene's extras are filled, since it sets m_ClipsView.
        AddClips();

        tinygltf::Scene& scene = m_File.scenes.emplace_back();
        // Node 0 is the only root listed, so other nodes belong to the scene only as its
        // descendants.
        scene.nodes = {0};
        Extras extras;
        if (!model.defaultClip.empty()) extras["defaultClip"] = tinygltf::Value(model.defaultClip);
        if (m_ClipsView >= 0) extras["clips"] = tinygltf::Value(m_ClipsView);
        if (!extras.empty()) scene.extras = tinygltf::Value(extras);
        m_File.defaultScene = 0;
    }

    std::string Bytes() {
        std::ostringstream stream;
        // The two flags ask for no pretty printing and for the binary form.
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
        // Taken before the bytes are appended, so it is where they will start.
        view.byteOffset = buffer.size();
        view.byteLength = size;
        view.target = target;
        const auto* bytes = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), bytes, bytes + size);
        // Pads the buffer but not the view, because accessors of 4-byte components must start at a
        // multiple of 4. After 10 bytes at offset 0, the next view starts at 12.
        buffer.resize((buffer.size() + 3) / 4 * 4);
        return m_File.bufferViews.size() - 1;
    }

    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int target, int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        // The reference stays valid through AddView, which adds to the views and the buffer but
        // not to the accessors. The elements are copied as they lie in memory, so `type` and
        // `component` must together describe exactly one T.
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
        // A material refers to a texture, which in turn refers to the image, so the texture's
        // number is returned.
        m_File.textures.emplace_back().source = m_File.images.size() - 1;
        return m_File.textures.size() - 1;
    }

    void AddMaterial(const Material& material) {
        tinygltf::Material& out = m_File.materials.emplace_back();
        out.name = material.name;
        out.pbrMetallicRoughness.baseColorFactor = Doubles(material.color);
        // glTF takes a missing metallic factor as 1, which would make every surface metal.
        out.pbrMetallicRoughness.metallicFactor = 0;
        if (material.texture) out.pbrMetallicRoughness.baseColorTexture.index = AddTexture(*material.texture);
        if (material.isBlended) out.alphaMode = "BLEND";
        out.doubleSided = material.isDoubleSided;
        // Extras carry what core glTF materials have no field for, and are left out when there is
        // nothing to say.
        Extras extras;
        if (material.outline > 0) extras["outline"] = tinygltf::Value(double(material.outline));
        if (material.isUnlit) extras["unlit"] = tinygltf::Value(true);
        if (!extras.empty()) out.extras = tinygltf::Value(extras);
    }

    int AddPositions(const Mesh& mesh) {
        const auto positions = Mapped(mesh.vertices, [](const Vertex& v) { return v.position * kMirror; });
        // Needs at least one vertex. The bounds, which glTF demands for positions, are taken after
        // mirroring: x from 1 to 3 is stored as -3 to -1.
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
        // Texture coordinates are left out where no texture would use them. A mesh whose material
        // number is out of range throws here.
        if (m_Model.materials.at(mesh.material).texture) {
            attribute("TEXCOORD_0", TINYGLTF_TYPE_VEC2, [](const Vertex& v) { return v.uv; });
        }
        // A missing colour means white in glTF, so a mesh that is white all over needs none.
        if (std::ranges::any_of(mesh.vertices, [](const Vertex& v) { return v.color != glm::vec4(1); })) {
            attribute("COLOR_0", TINYGLTF_TYPE_VEC4, [](const Vertex& v) { return glm::clamp(v.color, 0.0f, 1.0f); });
        }
        if (isSkinned) {
            // A joint without weight must be joint 0.
            const auto joints = [](const Vertex& v) {
                // The comparison gives 1 or 0 for each weight: joints (5, 7, 3, 0) with weights
                // (0.75, 0.25, 0, 0) become (5, 7, 0, 0).
                return v.joints * glm::u8vec4(glm::greaterThan(v.weights, glm::vec4(0)));
            };
            attribute("JOINTS_0", TINYGLTF_TYPE_VEC4, joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            // Scales the weights to a sum of 1, as glTF requires: (3, 1, 0, 0) becomes (0.75,
            // 0.25, 0, 0). The sum must not be zero, so each skinned vertex needs some weight.
            attribute("WEIGHTS_0", TINYGLTF_TYPE_VEC4,
                      [](const Vertex& v) { return v.weights / glm::dot(v.weights, glm::vec4(1)); });
        }

        primitive.indices = AddIndices(mesh.indices);
        tinygltf::Value::Array details;
        // The levels use the vertices written above, so each adds only an index accessor, whose
        // number goes into the extras with its error.
        for (const DetailLevel& level : DetailLevels(mesh)) {
            details.emplace_back(Extras{{"indices", tinygltf::Value(AddIndices(level.indices))},
                                        {"error", tinygltf::Value(double(level.error))}});
        }
        if (!details.empty()) primitive.extras = tinygltf::Value(Extras{{"details", tinygltf::Value(details)}});
        return primitive;
    }

    /// Mirrored, which turns every triangle.
    int AddIndices(std::vector<uint32_t> indices) {
        // Mirroring flips the winding, which would show the back faces. Swapping two corners, 0 1
        // 2 into 0 2 1, flips it back. The indices come by value, so the model keeps its own
        // order.
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        return AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER,
                           TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    }

    void AddNode(const Node& node) {
        // The size is the number that this node is about to get. Parents must come before their
        // children in the model, or `at` throws.
        if (node.parent >= 0) m_File.nodes.at(node.parent).children.push_back(m_File.nodes.size());
        tinygltf::Node& out = m_File.nodes.emplace_back();
        const glm::quat& rotation = node.rest.rotation;
        out.name = node.name;
        out.translation = Doubles(node.rest.translation * kMirror);
        // Spelled out part by part, since glTF wants w last whatever order glm stores. The scale
        // below needs no mirroring, as it acts along the axes.
        out.rotation = Doubles(glm::vec4(rotation.x, rotation.y, rotation.z, rotation.w) * kMirrorRotation);
        out.scale = Doubles(node.rest.scale);
        if (node.meshes.empty()) return;

        out.mesh = m_File.meshes.size();
        // There is one skin at most, added after the nodes, so a skinned node needs a model with
        // joints.
        if (node.isSkinned) out.skin = 0;
        m_File.meshes.emplace_back().primitives =
            Mapped(node.meshes, [&](const Mesh& mesh) { return Primitive(mesh, node.isSkinned); });
    }

    void AddSkin() {
        const glm::mat4 mirror = Transform{.scale = kMirror}.Matrix();
        const std::vector<glm::mat4> bound = m_Model.Matrices(m_Model.RestPose());
        const auto inverses = Mapped(m_Model.joints, [&](int joint) {
            // The mirror is its own inverse, so having it on both sides takes a mirrored point
            // back, applies the plain inverse and mirrors the result.
            glm::mat4 inverse = mirror * glm::inverse(bound[joint]) * mirror;
            // Inverting may leave a rounding error here, and glTF wants exactly 1.
            inverse[3][3] = 1;
            return inverse;
        });
        tinygltf::Skin& skin = m_File.skins.emplace_back();
        skin.joints = m_Model.joints;
        skin.inverseBindMatrices = AddAccessor(inverses, TINYGLTF_TYPE_MAT4, kNoTarget);
    }

    /// The clips lie in one view of their own, in the layout that docs/pets.md gives, and equal runs of keys in it
    /// only once: a pet has thousands of channels, which as glTF animations took longer to read than all the rest of
    /// the first scene.
    void AddClips() {
        if (m_Model.clips.empty()) return;
        // The words are the format, the word count, the number of arrays, three words for each
        // array, then the clips. The keys follow as floats. The count is filled in at the end.
        std::vector<uint32_t> words = {kClipsFormat, 0};
        std::vector<uint32_t> arrays;
        std::vector<float> keys;
        std::map<std::pair<uint32_t, std::vector<float>>, uint32_t> known;
        const auto add = [&](uint32_t components, std::vector<float> numbers) {
            // known.size() is read before the insertion, so a new array gets the next number and a
            // repeated one gets the number it had.
            const auto [found, isNew] = known.try_emplace({components, numbers}, known.size());
            if (isNew) {
                // Components, key count and offset in floats. If the first array holds 5 times and
                // the second 5 rotations, they are (1, 5, 0) and (4, 5, 5), and a third starts at
                // 25.
                arrays.insert(arrays.end(), {components, uint32_t(numbers.size() / components), uint32_t(keys.size())});
                keys.insert(keys.end(), numbers.begin(), numbers.end());
            }
            return found->second;
        };
        std::vector<uint32_t> clips = {uint32_t(m_Model.clips.size())};
        for (const Clip& clip : m_Model.clips) {
            clips.push_back(clip.name.size());
            // Rounded up to whole words and filled with zeros: a name of 5 bytes takes 2 words.
            // The length before it is the exact one.
            std::vector<uint32_t> name((clip.name.size() + 3) / 4);
            std::memcpy(name.data(), clip.name.data(), clip.name.size());
            clips.insert(clips.end(), name.begin(), name.end());
            clips.insert(clips.end(), {uint32_t(clip.isLoop), uint32_t(clip.channels.size())});
            for (const Channel& channel : clip.channels) {
                // The path is written as its enum number, so reordering Channel::Path changes the
                // format. Times and values are array numbers, not offsets.
                clips.insert(clips.end(), {uint32_t(channel.node), uint32_t(channel.path), add(1, channel.times),
                                           KeyValues(channel, add)});
            }
        }
        words.push_back(arrays.size() / 3);
        words.insert(words.end(), arrays.begin(), arrays.end());
        words.insert(words.end(), clips.begin(), clips.end());
        // Also the place where the keys start. One clip with a 4-byte name and one channel with
        // two distinct arrays makes 2 + 1 + 6 + 9 = 18 words, so its keys start at byte 72.
        words[1] = words.size();

        std::vector<unsigned char> bytes(words.size() * sizeof(uint32_t) + keys.size() * sizeof(float));
        std::memcpy(bytes.data(), words.data(), words.size() * sizeof(uint32_t));
        std::memcpy(bytes.data() + words.size() * sizeof(uint32_t), keys.data(), keys.size() * sizeof(float));
        m_ClipsView = AddView(bytes.data(), bytes.size(), kNoTarget);
    }

    /// Mirrored as the points are.
    static uint32_t KeyValues(const Channel& channel, const auto& add) {
        std::vector<float> numbers;
        if (channel.path == Channel::Path::eRotation) {
            for (const glm::vec4& value : channel.values) {
                // Brought to unit length, as a rotation must be.
                const glm::vec4 mirrored = glm::normalize(value) * kMirrorRotation;
                numbers.insert(numbers.end(), {mirrored.x, mirrored.y, mirrored.z, mirrored.w});
            }
            return add(4, std::move(numbers));
        }
        // A translation of (2, 1, 0) becomes (-2, 1, 0), while scales stay as they are. The fourth
        // part of each value is dropped.
        const glm::vec3 factor = channel.path == Channel::Path::eTranslation ? kMirror : glm::vec3(1);
        for (const glm::vec4& value : channel.values) {
            const glm::vec3 mirrored = glm::vec3(value) * factor;
            numbers.insert(numbers.end(), {mirrored.x, mirrored.y, mirrored.z});
        }
        return add(3, std::move(numbers));
    }

    const Model& m_Model;
    tinygltf::Model m_File;
    // Below zero while there are no clips, since 0 is a valid view.
    int m_ClipsView = -1;
};

}  // namespace

void WriteGlb(const Model& model, const fs::path& path) {
    // The bytes are complete before the file is opened, so a model that cannot be written leaves
    // an older file as it was.
    WriteFile(path, GlbWriter(model).Bytes());
}

}  // namespace fluffin::bake
