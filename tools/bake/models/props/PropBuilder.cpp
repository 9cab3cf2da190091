/*
 * Turns the YAML description of a prop into a model by walking its tree of parts. AddPart works
 * out what a part inherits, shapes it once, then places each copy and descends into the definition
 * it uses and the parts inside it. AddShape bakes colour and placement into the vertices and
 * collects them in one mesh per node and material. Build adds the root node first, since parts
 * hang from node 0 by default, and welds the meshes and adds the clips once all parts are in.
 */
#include "bake/models/props/PropBuilder.h"

#include <fmt/format.h>
#include <meshoptimizer.h>

#include <algorithm>

#include "bake/models/props/PropClips.h"
#include "bake/models/props/Shapes.h"

namespace fluffin::bake {
namespace {

// CheckKeys looks each key up here as a whole word, so a key that the code newly reads must be
// added too. The space that ends a line matters: without it "symmetric" and "parts" would run
// together and neither would be known.
constexpr std::string_view kPartKeys =
    "box ball cylinder lathe ring tube slab panel oval star radius round depth bevel symmetric "
    "parts use node at on turn scale mirror repeat step spin each "
    "color colors paints picture tint tile outline glow detail clips play icon";

constexpr float kDefaultRound = 0.04f;
constexpr float kFullyRound = 1000;

/// What a part hands down to the parts inside it.
struct Context {
    int node = 0;
    glm::mat4 matrix{1};
    std::string color = "white";
    std::map<std::string, std::string> paints;
    std::string picture;
    std::string tint = "white";
    std::vector<float> tile;
    float outline = 0.028f;
    float detail = 1;
    bool isGlowing = false;

    // One lookup is enough, because Inherit resolves the values before it stores them. A name that
    // is not a paint stands for itself.
    std::string Paint(const std::string& name) const { return paints.contains(name) ? paints.at(name) : name; }
};

struct Bounds {
    glm::vec3 low{std::numeric_limits<float>::max()};
    glm::vec3 high{std::numeric_limits<float>::lowest()};

    // A mesh without vertices leaves `low` above `high`, so check for vertices before using the
    // bounds as a place.
    explicit Bounds(const Mesh& mesh) {
        for (const Vertex& vertex : mesh.vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
    }
};

Context Inherit(Context context, const YAML::Node& part) {
    for (const auto& paint : part["paints"]) {
        // The value is resolved with the paints known so far, both inherited ones and those
        // earlier in this map. With "a: red" followed by "b: a", b becomes red.
        context.paints[paint.first.as<std::string>()] = context.Paint(paint.second.as<std::string>());
    }
    // Colour and picture are replaced together: a part that names only a picture starts from white
    // again, not from the inherited colour. `colors` also resets both here, and AddPart then picks
    // a colour for each copy.
    if (part["color"] || part["colors"] || part["picture"]) {
        context.color = context.Paint(part["color"].as<std::string>("white"));
        context.picture = context.Paint(part["picture"].as<std::string>(""));
    }
    if (part["tint"]) context.tint = context.Paint(part["tint"].as<std::string>());
    if (part["tile"]) context.tile = ReadList(part["tile"]);
    context.outline = part["outline"].as<float>(context.outline);
    context.detail = part["detail"].as<float>(context.detail);
    context.isGlowing = part["glow"].as<bool>(context.isGlowing);
    return context;
}

std::vector<Corner> ReadCorners(const YAML::Node& points, float round) {
    std::vector<Corner> corners;
    for (const YAML::Node& point : points) {
        // A third number rounds this corner alone; fewer than two numbers throw.
        const std::vector<float> numbers = ReadList(point);
        corners.push_back({{numbers.at(0), numbers.at(1)}, numbers.size() > 2 ? numbers[2] : round});
    }
    return corners;
}

std::vector<Corner> WithMirrorImage(std::vector<Corner> corners) {
    // Going backwards makes the outline return up the other side and close in order. Corners on
    // the axis are their own image and are not doubled: (0, 1), (1, 0), (0, -1) gains only (-1,
    // 0). The index starts from the original count, so added corners are not mirrored again.
    for (int i = corners.size() - 1; i >= 0; --i) {
        const Corner corner = corners[i];
        if (corner.position.x != 0) corners.push_back({corner.position * glm::vec2(-1, 1), corner.round});
    }
    return corners;
}

/// Corners evenly spaced round the origin, from the top, at each of the distances in turn.
std::vector<Corner> Radial(int count, const std::vector<glm::vec2>& distances, float round) {
    std::vector<Corner> corners;
    for (int i = 0; i < count; ++i) {
        const float angle = glm::radians(360.0f * i / count);
        corners.push_back({glm::vec2(-std::sin(angle), std::cos(angle)) * distances[i % distances.size()], round});
    }
    return corners;
}

/// Empty for a part that is not a flat shape.
std::vector<Corner> ReadOutline(const YAML::Node& part, float round) {
    if (part["slab"]) {
        const std::vector<Corner> corners = ReadCorners(part["slab"], round);
        return part["symmetric"] ? WithMirrorImage(corners) : corners;
    }
    if (part["panel"]) {
        const auto [width, height] = part["panel"].as<std::array<float, 2>>();
        // A panel has sharp corners unless told otherwise, so it does not use the `round` passed
        // in, which has a default of its own.
        const float cut = part["round"].as<float>(0);
        return WithMirrorImage({{{width / 2, -height / 2}, cut}, {{width / 2, height / 2}, cut}});
    }
    if (part["oval"]) {
        constexpr int kSides = 14;
        const std::vector<float> radii = ReadList(part["oval"]);
        // Pushes the corners outward until the straight sides touch the oval. The cosine of 180/14
        // degrees is about 0.975, so a radius of 1 puts the corners at about 1.026.
        const float toCorner = 1 / std::cos(glm::radians(180.0f / kSides));
        return Radial(kSides, {glm::vec2(radii.front(), radii.back()) * toCorner}, kFullyRound);
    }
    if (part["star"]) {
        const auto [points, outer, inner] = part["star"].as<std::array<float, 3>>();
        // Outer and inner corners alternate, so a star of 5 points has 10 corners, the first of
        // them an outer one at the top.
        return Radial(2 * points, {glm::vec2(outer), glm::vec2(inner)}, round);
    }
    return {};
}

/// Empty for a part that only groups others.
Mesh ReadShape(const YAML::Node& part, const Shapes& shapes) {
    // The first key found below decides the shape, and flat outlines come last.
    const float round = part["round"].as<float>(kDefaultRound);
    if (part["box"]) return shapes.Box(ReadVector(part["box"]), round);
    if (part["ball"]) return shapes.Ball(ReadVector(part["ball"]));
    if (part["lathe"]) return shapes.Lathe(ReadCorners(part["lathe"], round));
    if (part["ring"]) return shapes.Ring(part["ring"][0].as<float>(), part["ring"][1].as<float>());
    if (part["cylinder"]) {
        // Radius, height and, for a cone, the radius at the top. [1, 2, 0.5] gives the profile (0,
        // -1), (1, -1), (0.5, 1), (0, 1), whose ends on the axis close the caps.
        const std::vector<float> size = ReadList(part["cylinder"]);
        const float half = size.at(1) / 2;
        const float top = size.size() > 2 ? size[2] : size[0];
        return shapes.Lathe({{{0, -half}}, {{size[0], -half}, round}, {{top, half}, round}, {{0, half}}});
    }
    if (part["tube"]) {
        std::vector<glm::vec3> points;
        for (const YAML::Node& point : part["tube"]) points.push_back(ReadVector(point));
        return shapes.Tube(points, ReadList(part["radius"]));
    }
    const std::vector<Corner> outline = ReadOutline(part, round);
    if (outline.empty()) return {};
    return shapes.Slab(outline, part["depth"].as<float>(0), part["bevel"].as<float>(kDefaultRound));
}

/// Where each copy of a part goes, within its group.
std::vector<glm::mat4> ReadCopies(const YAML::Node& part) {
    std::vector<glm::vec3> places;
    for (const YAML::Node& place : part["each"]) places.push_back(ReadVector(place));
    if (places.empty()) places.emplace_back(0);

    std::vector<glm::mat4> copies;
    for (const glm::vec3& place : places) {
        // Copy 0 stays at its place, and each further copy adds one more step and spin. A `repeat`
        // of 0 leaves no copies, and so nothing of the parts inside either.
        for (float i = 0; i < part["repeat"].as<int>(1); ++i) {
            const Transform copy{place + ReadVector(part["step"]) * i, EulerDegrees(ReadVector(part["spin"]) * i)};
            copies.push_back(copy.Matrix());
        }
    }
    if (part["mirror"]) {
        // Loops over a duplicate, since pushing into the vector being walked could move its
        // elements. The mirror is applied last and so acts across the group's x = 0, not the
        // copy's own centre. Two places repeated 3 times and mirrored make 12 copies.
        for (const glm::mat4& copy : std::vector(copies))
            copies.push_back(Transform{.scale = {-1, 1, 1}}.Matrix() * copy);
    }
    return copies;
}

/// Projects the picture from the front: repeated, with a tile centred on the group, or once over the whole shape.
void Project(Mesh& mesh, const std::vector<float>& tile, glm::vec3 offset) {
    const Bounds bounds(mesh);
    const glm::vec2 size = tile.empty() ? glm::vec2(bounds.high - bounds.low) : glm::vec2(tile.front(), tile.back());
    // Vertices are still relative to the part here, so `-offset` is the group's origin seen from
    // the part. A part at x = 0.5 with a tile 1 wide has u = 0.5 at its local x of -0.5, and
    // neighbours that are neither turned nor scaled continue the same pattern.
    const glm::vec3 centre = tile.empty() ? (bounds.low + bounds.high) / 2.0f : -offset;
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = glm::vec2(vertex.position - centre) / size * glm::vec2(1, -1) + 0.5f;
}

/// Merges equal vertices and drops unused ones.
void Weld(Mesh& mesh) {
    std::vector<uint32_t> remap(mesh.vertices.size());
    std::vector<Vertex>& vertices = mesh.vertices;
    std::vector<uint32_t>& indices = mesh.indices;
    // Vertices count as equal only when all their bytes match, so those that differ in colour or
    // uv stay apart. The vertex array keeps its old length until both buffers are remapped, as the
    // remap table has an entry for each old vertex.
    const size_t count = meshopt_generateVertexRemap(remap.data(), indices.data(), indices.size(), vertices.data(),
                                                     vertices.size(), sizeof(Vertex));
    meshopt_remapIndexBuffer(indices.data(), indices.data(), indices.size(), remap.data());
    meshopt_remapVertexBuffer(vertices.data(), vertices.data(), vertices.size(), sizeof(Vertex), remap.data());
    vertices.resize(count);
}

class PropBuilder {
public:
    explicit PropBuilder(const PropFile& file) : m_File(file) {}

    Model Build(const std::string& path) {
        const YAML::Node& prop = m_File.Definition(path);
        // "3DModel/Chair" names the root "Chair". A path without a slash is used whole, as `npos +
        // 1` wraps to 0.
        m_Model.AddNode(path.substr(path.rfind('/') + 1), -1);
        AddPart(prop, {});
        // Equal vertices from different parts can merge only now that all parts have been
        // appended.
        for (Node& node : m_Model.nodes) std::ranges::for_each(node.meshes, Weld);
        // Clips look nodes up by name and start from their rest pose, so the nodes have to exist
        // already.
        if (prop["clips"]) AddPropClips(m_Model, m_File, prop["clips"]);
        m_Model.defaultClip = prop["play"].as<std::string>("");
        if (prop["play"]) m_Model.FindClip(m_Model.defaultClip);
        // The model is moved out, so a builder is good for a single Build.
        return std::move(m_Model);
    }

private:
    void AddPart(const YAML::Node& part, const Context& outer) {
        CheckKeys(part, kPartKeys);
        const Context shared = Inherit(outer, part);
        Transform place{ReadVector(part["at"]), EulerDegrees(ReadVector(part["turn"])),
                        ReadVector(part["scale"], glm::vec3(1))};
        const glm::mat3 world(outer.matrix * place.Matrix());
        // The columns of the matrix are the scaled axes. The larger of x and y raises the detail,
        // so a part drawn at twice the size is shaped with twice the detail.
        const float enlargement = std::max(glm::length(world[0]), glm::length(world[1]));
        Mesh shape = ReadShape(part, Shapes(shared.detail * enlargement));
        if (part["on"]) {
            place.translation = ReadVector(part["on"]);
            // Lifts the part until its lowest point touches the given place. With a lowest y of
            // -0.2 and a scale of 2 it rises by 0.4. A group has no shape of its own, so `on` then
            // acts like `at`.
            if (!shape.vertices.empty()) place.translation.y -= Bounds(shape).low.y * place.scale.y;
        }
        // A ball keeps the uv it was shaped with unless the picture is tiled. This comes after
        // `on` has settled the translation, which the tiles are aligned by.
        if (!shared.picture.empty() && (!part["ball"] || !shared.tile.empty()))
            Project(shape, shared.tile, place.translation);

        const std::vector<glm::mat4> copies = ReadCopies(part);
        for (size_t i = 0; i < copies.size(); ++i) {
            Context context = shared;
            // Colours go round by copy, and mirrored copies carry on the count. With 3 copies, 2
            // colours and a mirror, copy 0 gets the first colour and its image, copy 3, the
            // second.
            if (const YAML::Node colors = part["colors"])
                context.color = shared.Paint(colors[i % colors.size()].as<std::string>());
            if (part["node"]) {
                context.node = m_Model.AddNode(part["node"].as<std::string>(), outer.node, place);
                // The node's rest transform already holds the placement, so whatever hangs from it
                // starts at the identity; keeping the matrix would apply the placement twice.
                context.matrix = glm::mat4(1);
            } else {
                context.matrix *= copies[i] * place.Matrix();
            }
            if (!shape.vertices.empty()) AddShape(shape, context);
            // The name passes through the paints, so an outer part can choose which definition is
            // used here.
            if (part["use"]) AddPart(m_File.Definition(context.Paint(part["use"].as<std::string>())), context);
            for (const YAML::Node& inner : part["parts"]) AddPart(inner, context);
        }
    }

    // Both arguments are copies, because the colour and outline set here must not reach the next
    // copy of the part.
    void AddShape(Mesh shape, Context context) {
        // Colour lives in the vertices, so parts of different colours can share a material. Only
        // its alpha matters to the material.
        const glm::vec4 color = ParseColor(context.color);
        for (Vertex& vertex : shape.vertices) vertex.color = color;
        // A single face has no back to draw an outline with.
        const Bounds bounds(shape);
        if (bounds.low.z == bounds.high.z) context.outline = 0;

        const int material = MaterialFor(context, color.a < 1);
        std::vector<Mesh>& meshes = m_Model.nodes[context.node].meshes;
        const auto mesh = std::ranges::find(meshes, material, &Mesh::material);
        (mesh != meshes.end() ? *mesh : meshes.emplace_back(Mesh{.material = material})).Append(shape, context.matrix);
    }

    int MaterialFor(const Context& context, bool isTranslucent) {
        const std::string look = context.picture.empty() ? "Paint" : context.picture + " " + context.tint;
        // The name doubles as the lookup key, so everything that sets two materials apart must be
        // part of it. Opaque red and white parts without a picture both get "Paint 0.028" at the
        // default outline.
        const std::string name = fmt::format("{} {}{}{}", look, context.outline, context.isGlowing ? " glowing" : "",
                                             isTranslucent ? " translucent" : "");
        const auto found = std::ranges::find(m_Model.materials, name, &Material::name);
        if (found != m_Model.materials.end()) return found - m_Model.materials.begin();

        Material material{
            .name = name, .outline = context.outline, .isUnlit = context.isGlowing, .isBlended = isTranslucent};
        if (!context.picture.empty())
            material.texture = std::make_shared<Image>(m_File.Picture(context.picture, context.tint));
        m_Model.materials.push_back(std::move(material));
        return m_Model.materials.size() - 1;
    }

    const PropFile& m_File;
    Model m_Model;
};

}  // namespace

Model BuildProp(const PropFile& file, const std::string& path) {
    try {
        // Errors from deep inside the parts say little about where they arose, so the path is put
        // in front. Whatever the type was, it leaves as a runtime_error.
        return PropBuilder(file).Build(path);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace fluffin::bake
