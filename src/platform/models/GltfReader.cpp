/*
 * Reads a binary glTF model into ModelData and keeps recent models for reuse. Load tries its cache
 * first; on a miss, GltfReader's constructor parses the bytes, and Read turns nodes, meshes,
 * skins, materials and clips into the game's form. Positions, normals, rotations, inverse binds
 * and animation keys are all mirrored in x on the way, and have to stay consistent with one
 * another. Clips come from glTF's own animations, from a packed buffer view that the scene's
 * extras name, or from both, and both routes end in AddChannel.
 */
#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <glm/gtc/type_ptr.hpp>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/models/ModelData.h"

namespace fluffin {
namespace {

/// Models that stay loaded without an instance, because screens come back to them.
constexpr size_t kRecentModels = 4;

// glTF is right-handed; mirroring x gives the game's space.
constexpr glm::vec4 kMirrorPoint{-1, 1, 1, 1};
// One factor for each property, multiplied in by component. A mirror in x keeps a turn about x and
// reverses those about y and z: a quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707,
// 0, 0.707). Scale stays as it is.
constexpr ModelData::Pose kMirrorPose = {kMirrorPoint, glm::vec4{1, -1, -1, 1}, glm::vec4{1}};

template <class T>
float NumberAt(const unsigned char* bytes, bool isNormalized) {
    T number;
    // Copied rather than read through a cast pointer, since the bytes need not be aligned for T.
    std::memcpy(&number, bytes, sizeof number);
    // A normalized integer stands for a fraction of its type's largest value: an unsigned byte of
    // 51 gives 51 / 255 = 0.2.
    return isNormalized ? static_cast<float>(number) / static_cast<float>(std::numeric_limits<T>::max()) : number;
}

float NumberAt(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return NumberAt<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return NumberAt<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return NumberAt<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return NumberAt<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return NumberAt<uint32_t>(bytes, false);
    default:
        return NumberAt<float>(bytes, false);
    }
}

glm::vec4 VectorOr(const std::vector<double>& numbers, glm::vec4 vector) {
    // Overwrites only the components that the file gives, so an empty list yields the default
    // whole. It takes four numbers at most.
    for (size_t i = 0; i < numbers.size(); ++i) vector[i] = numbers[i];
    return vector;
}

bool Flag(const tinygltf::Value& extras, const std::string& name) {
    // A flag that the file leaves out is false.
    return extras.Has(name) && extras.Get(name).Get<bool>();
}

// Makes one box for each joint number, around the vertices that the joint moves, widened by the
// outline so that the drawn edge fits in as well. There is always at least one box.
std::vector<ModelData::Box> BoxesOf(const ModelData::Part& part) {
    std::vector<ModelData::Box> boxes(1);
    for (const ModelData::Vertex& vertex : part.vertices) {
        for (int i = 0; i < 4; ++i) {
            // The first joint counts whatever its weight, so that every vertex lies in some box;
            // the others count only with a weight.
            if (i > 0 && vertex.weights[i] == 0) continue;
            // Grows to the highest joint number met: joint 5 needs six boxes. Numbers skipped on
            // the way get a default box.
            boxes.resize(std::max<size_t>(boxes.size(), vertex.joints[i] + 1));
            ModelData::Box& box = boxes[vertex.joints[i]];
            box.low = glm::min(box.low, vertex.position - part.material.outline);
            box.high = glm::max(box.high, vertex.position + part.material.outline);
        }
    }
    return boxes;
}

/// The first word of the clips' view.
constexpr uint32_t kClipsFormat = 1;

/// Reads the words of the clips' view in turn; throws rather than read past its end.
class ClipWords {
public:
    // Bytes after the last whole word are not counted: 10 bytes hold two words.
    ClipWords(const unsigned char* bytes, size_t size) : m_Bytes(bytes), m_Count(size / sizeof(uint32_t)) {}

    uint32_t Next() {
        if (m_Next >= m_Count) throw std::out_of_range("the clips are cut short");
        uint32_t word;
        std::memcpy(&word, m_Bytes + m_Next++ * sizeof(uint32_t), sizeof word);
        return word;
    }

    size_t Left() const { return m_Count - m_Next; }
    bool isAtEnd() const { return m_Next == m_Count; }

    /// A name of so many bytes, in the words that it fills.
    std::string Text(uint32_t length) {
        // Rounds up to whole words: a name of 5 bytes fills (5 + 3) / 4 = 2 words, and the 3 bytes
        // left over are skipped. The sum is made in size_t, so a length near the 32-bit limit does
        // not wrap to a small one where size_t is wider.
        const size_t words = (size_t{length} + 3) / 4;
        if (words > m_Count - m_Next) throw std::out_of_range("the clips are cut short");
        std::string text(reinterpret_cast<const char*>(m_Bytes + m_Next * sizeof(uint32_t)), length);
        m_Next += words;
        return text;
    }

private:
    const unsigned char* m_Bytes;
    size_t m_Count;
    size_t m_Next = 0;
};

class GltfReader {
public:
    explicit GltfReader(std::string_view path) : m_Path(path) {
        const std::optional<std::string> bytes = Resources::Read(fmt::format("{}.glb", path));
        if (!bytes) throw std::out_of_range(fmt::format("there is no model {}", path));
        tinygltf::TinyGLTF loader;
        // Has to be set before the load, during which the loader hands each picture to KeepImage
        // together with the address of m_Textures.
        loader.SetImageLoader(KeepImage, &m_Textures);
        std::string error;
        const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
        if (!loader.LoadBinaryFromMemory(&m_File, &error, nullptr, data, bytes->size())) {
            throw std::runtime_error(fmt::format("{}: {}", path, error));
        }
    }

    ModelData Read() const {
        ModelData model;
        // Only the first scene is read, and its first node becomes the root; a file that lacks
        // either throws.
        const tinygltf::Scene& scene = m_File.scenes.at(0);
        model.root = scene.nodes.at(0);
        if (scene.extras.Has("defaultClip")) model.defaultClip = scene.extras.Get("defaultClip").Get<std::string>();
        for (const tinygltf::Node& node : m_File.nodes) model.nodes.push_back(ReadNode(node));
        // The errors thrown while reading clips do not say which model they concern, so the path
        // is put in front here.
        try {
            for (const tinygltf::Animation& animation : m_File.animations) model.clips.push_back(ReadClip(animation));
            // The packed clips are added after glTF's own, in the same list.
            if (scene.extras.Has("clips")) ReadClips(scene.extras.Get("clips").GetNumberAsInt(), model.clips);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", m_Path, error.what()));
        }
        // Runs once all clips are in the list. Animation poses only the nodes marked here.
        for (const ModelData::Clip& clip : model.clips) {
            for (const ModelData::Channel& channel : clip.channels) model.nodes.at(channel.node).isAnimated = true;
        }
        return model;
    }

private:
    using Textures = std::map<int, std::shared_ptr<Texture>>;

    /// Leaves a picture encoded until it is drawn.
    static bool KeepImage(tinygltf::Image*, int index, std::string*, std::string*, int, int, const unsigned char* bytes,
                          int size, void* textures) {
        (*static_cast<Textures*>(textures))[index] =
            std::make_shared<Texture>(std::string(bytes, bytes + size), Texture::Use::eModel);
        // The loader takes false for a picture that failed, and would give up the whole file.
        return true;
    }

    /// Each element of an accessor, over `blank`.
    template <class T>
    std::vector<T> Elements(int index, T blank) const {
        // An index that the file does not have, including the -1 that stands for none, throws
        // here.
        const tinygltf::Accessor& accessor = m_File.accessors.at(index);
        const tinygltf::BufferView& view = m_File.bufferViews.at(accessor.bufferView);
        const unsigned char* bytes = &m_File.buffers.at(view.buffer).data.at(view.byteOffset + accessor.byteOffset);
        // The stride covers interleaved data, where the next element does not begin right after
        // the last.
        const size_t stride = accessor.ByteStride(view);
        const size_t numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // T is float or made of floats, so for float itself the quotient is rightly 1.
        const size_t count = std::min<size_t>(tinygltf::GetNumComponentsInType(accessor.type),
                                              sizeof(T) / sizeof(float));  // NOLINT(bugprone-sizeof-expression)
        // Components that the file lacks keep the blank's value: a color of three numbers read
        // over a blank of ones gets an alpha of 1. Those that T has no room for are ignored.
        std::vector<T> elements(accessor.count, blank);
        for (size_t i = 0; i < elements.size(); ++i) {
            auto* numbers = reinterpret_cast<float*>(&elements[i]);
            for (size_t k = 0; k < count; ++k) numbers[k] = NumberAt(bytes + i * stride + k * numberSize, accessor);
        }
        return elements;
    }

    ModelData::Node ReadNode(const tinygltf::Node& source) const {
        ModelData::Node node{.name = source.name, .children = source.children};
        // The defaults are glTF's: no shift, no turn, and a scale of 1. The scale needs no
        // mirroring.
        node.rest = {VectorOr(source.translation, glm::vec4(0)) * kMirrorPose[ModelData::eTranslation],
                     VectorOr(source.rotation, {0, 0, 0, 1}) * kMirrorPose[ModelData::eRotation],
                     VectorOr(source.scale, glm::vec4(1))};
        if (source.mesh >= 0) {
            for (const auto& primitive : m_File.meshes.at(source.mesh).primitives)
                node.parts.push_back(ReadPart(primitive));
        }
        if (source.skin >= 0) {
            const tinygltf::Skin& skin = m_File.skins.at(source.skin);
            // Checked before the joints are copied; one joint over the limit refuses the whole
            // model.
            if (skin.joints.size() > ModelData::kMostJoints)
                throw std::runtime_error(source.name + " has too many joints");
            Mat4 mirror(1);
            mirror[0][0] = -1;
            node.joints = skin.joints;
            // The mirror is its own inverse, so placing it on both sides carries the matrix into
            // mirrored space. The right one undoes the mirroring of a vertex, the matrix acts as
            // in the file, and the left one mirrors the result: a shift of 2 in x becomes -2.
            for (const Mat4& bind : Elements(skin.inverseBindMatrices, Mat4(1)))
                node.inverseBinds.push_back(mirror * bind * mirror);
        }
        return node;
    }

    std::vector<uint32_t> Indices(int accessor) const {
        std::vector<uint32_t> indices;
        // Elements yields floats whatever type the file stores, so each index is converted back
        // here.
        for (const float index : Elements(accessor, 0.f)) indices.push_back(index);
        return indices;
    }

    ModelData::Part ReadPart(const tinygltf::Primitive& primitive) const {
        using Vertex = ModelData::Vertex;
        ModelData::Part part;
        // The positions set the number of vertices. A primitive without them throws.
        part.vertices.resize(m_File.accessors.at(primitive.attributes.at("POSITION")).count);
        // Copies one attribute into one member of each vertex. An attribute that the file lacks
        // leaves the member at its default, and one with more values than there are positions
        // throws at the checked access.
        const auto read = [&](const char* name, auto Vertex::*member, glm::vec4 factor = glm::vec4(1)) {
            const auto attribute = primitive.attributes.find(name);
            if (attribute == primitive.attributes.end()) return;
            const std::vector<glm::vec4> values = Elements(attribute->second, glm::vec4(1));
            for (size_t i = 0; i < values.size(); ++i) part.vertices.at(i).*member = values[i] * factor;
        };
        read("POSITION", &Vertex::position, kMirrorPoint);
        read("NORMAL", &Vertex::normal, kMirrorPoint);
        read("TEXCOORD_0", &Vertex::uv);
        read("COLOR_0", &Vertex::color);
        read("WEIGHTS_0", &Vertex::weights);
        read("JOINTS_0", &Vertex::joints);
        part.indices = Indices(primitive.indices);
        if (primitive.extras.Has("details")) {
            const tinygltf::Value& details = primitive.extras.Get("details");
            for (size_t i = 0; i < details.ArrayLen(); ++i) {
                const tinygltf::Value& detail = details.Get(static_cast<int>(i));
                part.details.push_back({.indices = Indices(detail.Get("indices").GetNumberAsInt()),
                                        .error = static_cast<float>(detail.Get("error").GetNumberAsDouble())});
            }
            // A detail is a further index list over the same vertices. One that does not consist
            // of whole triangles, or that names a vertex beyond the last, is dropped while the
            // part stays: 7 indices leave a remainder of 1, so that detail goes.
            std::erase_if(part.details, [&](const ModelData::Detail& detail) {
                return detail.indices.size() % 3 != 0 ||
                       std::ranges::any_of(detail.indices, [&](uint32_t i) { return i >= part.vertices.size(); });
            });
        }

        if (primitive.material >= 0) part.material = ReadMaterial(m_File.materials.at(primitive.material));
        // Comes after the material, whose outline widens the boxes.
        part.boxes = BoxesOf(part);
        return part;
    }

    Material ReadMaterial(const tinygltf::Material& source) const {
        const glm::vec4 color = VectorOr(source.pbrMetallicRoughness.baseColorFactor, glm::vec4(1));
        // This index names a glTF texture, which in turn names the image under which KeepImage
        // stored the picture. A negative one means that there is none.
        const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
        const bool hasOutline = source.extras.Has("outline");
        return {.name = source.name,
                .color = {color.r, color.g, color.b, color.a},
                .texture = texture >= 0 ? m_Textures.at(m_File.textures.at(texture).source) : nullptr,
                .outline = hasOutline ? static_cast<float>(source.extras.Get("outline").GetNumberAsDouble()) : 0,
                .isUnlit = Flag(source.extras, "unlit"),
                .isBlended = source.alphaMode == "BLEND",
                .isDoubleSided = source.doubleSided};
    }

    ModelData::Clip ReadClip(const tinygltf::Animation& animation) const {
        ModelData::Clip clip{.name = animation.name, .isLooping = Flag(animation.extras, "loop")};
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            const tinygltf::AnimationSampler& sampler = animation.samplers.at(source.sampler);
            const ModelData::Property property = source.target_path == "translation" ? ModelData::eTranslation
                                                 : source.target_path == "rotation"  ? ModelData::eRotation
                                                                                     : ModelData::eScale;
            // glTF's cubic splines store three values for each key, so their counts differ and
            // AddChannel leaves such a channel out.
            AddChannel(clip, source.target_node, property, Elements(sampler.input, 0.f),
                       Elements(sampler.output, glm::vec4(0)));
        }
        return clip;
    }

    /// The baker's own layout of the clips, which docs/pets.md gives. Throws when the view does not hold it whole.
    void ReadClips(int viewIndex, std::vector<ModelData::Clip>& clips) const {
        // The index comes straight from the file's extras, so it is checked here, and the view's
        // extent against its buffer just below, before any pointer is formed.
        if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= m_File.bufferViews.size())
            throw std::out_of_range("the clips name a view that is not there");
        const tinygltf::BufferView& view = m_File.bufferViews[viewIndex];
        if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= m_File.buffers.size() ||
            view.byteOffset + view.byteLength > m_File.buffers[view.buffer].data.size()) {
            throw std::out_of_range("the clips lie outside the buffer");
        }
        const unsigned char* bytes = m_File.buffers[view.buffer].data.data() + view.byteOffset;
        ClipWords header(bytes, view.byteLength);
        if (header.Next() != kClipsFormat) throw std::runtime_error("the clips are in a layout of another version");
        // The second word counts all the words before the keys, itself and the format included,
        // hence at least 2. In a view of 400 bytes with 40 words, the keys start at byte 160 and
        // number (400 - 160) / 4 = 60.
        const size_t wordCount = header.Next();
        if (wordCount < 2 || wordCount > view.byteLength / sizeof(uint32_t))
            throw std::out_of_range("the clips' words do not add up");
        // The words end where the keys begin.
        ClipWords words(bytes, wordCount * sizeof(uint32_t));
        // Passes over the format and the count, which `header` has already read.
        words.Next();
        words.Next();
        const size_t keyCount = (view.byteLength - wordCount * sizeof(uint32_t)) / sizeof(float);
        const unsigned char* keys = bytes + wordCount * sizeof(uint32_t);

        // A run of keys: numbers for each key, keys in the run, and its start, counted in floats
        // from the first key.
        struct Keys {
            uint32_t components;
            uint32_t count;
            uint32_t offset;
        };
        const uint32_t arrayCount = words.Next();
        // Each run takes three words, so a count that the words left cannot hold is refused before
        // memory is set aside for it.
        if (arrayCount > words.Left() / 3) throw std::out_of_range("the clips are cut short");
        std::vector<Keys> arrays(arrayCount);
        for (Keys& array : arrays) {
            // Braces evaluate their parts from left to right, so the words land in the order of
            // the fields.
            array = {words.Next(), words.Next(), words.Next()};
            // A run of 10 keys with 3 components at offset 12 ends at 12 + 30 = 42, which must not
            // exceed keyCount. The product is made in size_t, so that large counts do not wrap in
            // 32 bits where size_t is wider.
            if (array.components < 1 || array.components > 4 || array.count == 0 ||
                array.offset + size_t{array.count} * array.components > keyCount) {
                throw std::out_of_range("a run of keys lies outside the clips");
            }
        }
        // Unpacks one run into vectors; components that the run does not store keep the blank's
        // value. Several channels may name the same run.
        const auto read = [&](uint32_t index, glm::vec4 blank) {
            if (index >= arrays.size()) throw std::out_of_range("a channel names a run of keys that is not there");
            const Keys& array = arrays[index];
            std::vector<glm::vec4> values(array.count, blank);
            for (size_t i = 0; i < values.size(); ++i) {
                std::memcpy(&values[i], keys + (array.offset + i * array.components) * sizeof(float),
                            array.components * sizeof(float));
            }
            return values;
        };

        // Each clip gives the length of its name, the name, the loop flag and the number of
        // channels. Each channel then takes four words: node, property, run of times, run of
        // values.
        for (uint32_t clipCount = words.Next(); clipCount > 0; --clipCount) {
            ModelData::Clip& clip = clips.emplace_back();
            clip.name = words.Text(words.Next());
            clip.isLooping = words.Next() != 0;
            for (uint32_t channelCount = words.Next(); channelCount > 0; --channelCount) {
                const uint32_t node = words.Next();
                const uint32_t property = words.Next();
                // Checked while both are still unsigned words, before the casts below.
                if (node >= m_File.nodes.size() || property > ModelData::eScale) {
                    throw std::out_of_range("a channel moves no node");
                }
                std::vector<float> times;
                // Times are read as vectors like any other run, and only the first component
                // counts.
                for (const glm::vec4& time : read(words.Next(), glm::vec4(0))) times.push_back(time.x);
                AddChannel(clip, static_cast<int>(node), static_cast<ModelData::Property>(property), std::move(times),
                           read(words.Next(), glm::vec4(0)));
            }
        }
        // Words left over mean that the counts and the contents disagree, so the model is refused
        // rather than half trusted.
        if (!words.isAtEnd()) throw std::out_of_range("the clips' words do not add up");
    }

    /// A channel whose times are not rising numbers, one for each value, or whose values are not all numbers, is left
    /// out: its clip then only lacks that motion. One that moves no node leaves the whole model out.
    void AddChannel(ModelData::Clip& clip, int node, ModelData::Property property, std::vector<float> times,
                    std::vector<glm::vec4> values) const {
        if (node < 0 || static_cast<size_t>(node) >= m_File.nodes.size())
            throw std::out_of_range("a channel moves no node");
        const auto isNumber = [](glm::vec4 value) {
            return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) && std::isfinite(value.w);
        };
        // The order matters: a NaN compares false with everything, so the times have to be known
        // as finite before is_sorted can be relied on. Equal neighbours pass, and ValueAt copes
        // with them.
        const bool isSound = !times.empty() && times.size() == values.size() &&
                             std::ranges::all_of(times, [](float time) { return std::isfinite(time); }) &&
                             std::ranges::is_sorted(times) && std::ranges::all_of(values, isNumber);
        if (!isSound) {
            Log::Warning(
                fmt::format("{}: a channel of the clip {} has keys out of order or not numbers, and is left out",
                            m_Path, clip.name));
            return;
        }
        // The same mirror as for the rest poses, or a moving node would leave its unanimated
        // neighbours' space.
        for (glm::vec4& value : values) value *= kMirrorPose[property];
        const ModelData::Channel& channel =
            clip.channels.emplace_back(node, property, SharedTimes(std::move(times)), values);
        // The clip lasts until the latest key of its channels: with channels ending at 0.8 and 1.2
        // seconds, its length is 1.2. The time is read from the channel because `times` has been
        // moved from.
        clip.length = std::max(clip.length, channel.times->back());
    }

    /// The same times once for all the clips' channels that are keyed at them.
    std::shared_ptr<const std::vector<float>> SharedTimes(std::vector<float> times) const {
        // The lookup copies the times into the map as a key, so they can still be moved into the
        // shared vector afterwards. A new key starts with a null pointer, which the next line
        // fills.
        std::shared_ptr<const std::vector<float>>& shared = m_Times[times];
        if (!shared) shared = std::make_shared<const std::vector<float>>(std::move(times));
        return shared;
    }

    std::string m_Path;
    tinygltf::Model m_File;
    Textures m_Textures;
    // Mutable because Read and its helpers are const. The map goes with the reader, while the
    // channels keep their shared times alive.
    mutable std::map<std::vector<float>, std::shared_ptr<const std::vector<float>>> m_Times;
};

}  // namespace

std::shared_ptr<const ModelData> ModelData::Load(std::string_view path) {
    // Never destroyed, because at exit the GL context of their buffers is already gone.
    static auto& loaded = *new std::map<std::string, std::weak_ptr<const ModelData>>;
    // These strong references keep a model loaded after its last instance has gone; the weak ones
    // in `loaded` find any model that something still holds.
    static auto& recent = *new std::deque<std::shared_ptr<const ModelData>>;

    std::shared_ptr<const ModelData> model = loaded[std::string(path)].lock();
    // When the read throws, the entry stays empty, so the next call tries the file again.
    if (!model) loaded[std::string(path)] = model = std::make_shared<ModelData>(GltfReader(path).Read());
    // Taken out and put back at the end, so the deque runs from the least to the most recently
    // asked for, without doubles. After A, B, C, D and then A again, loading E drops B.
    std::erase(recent, model);
    recent.push_back(model);
    if (recent.size() > kRecentModels) recent.pop_front();
    return model;
}

}  // namespace fluffin
