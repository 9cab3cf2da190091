#include "platform/models/MeshPass.h"

#include <fmt/format.h>

#include <glm/gtc/type_ptr.hpp>

#include "platform/graphics/Gl.h"
#include "platform/graphics/Screen.h"

namespace fluffin {
namespace {

// Each bone is the three top rows of its matrix. A mesh without a skin has one bone.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 weights;
layout(location = 5) in vec4 joints;
#if RIMMED
layout(location = 6) in float rim;
flat out float vRim;
#endif
uniform mat4 viewProjection;
uniform mat3x4 bones[SKINNED == 1 ? 64 : 1];
uniform vec4 tint;
uniform float outline;
#if !OUTLINE
out vec2 vUv;
out vec4 vColor;
out float vLight;
#endif
void main() {
#if SKINNED
    ivec4 j = ivec4(joints);
    mat3x4 bone = bones[j.x] * weights.x + bones[j.y] * weights.y + bones[j.z] * weights.z + bones[j.w] * weights.w;
#else
    mat3x4 bone = bones[0];
#endif
#if OUTLINE
    gl_Position = viewProjection * vec4(vec4(position + normal * outline, 1.0) * bone, 1.0);
#else
#if RIMMED
    gl_Position = viewProjection * vec4(vec4(position + normal * (outline * rim), 1.0) * bone, 1.0);
    vRim = rim;
#else
    gl_Position = viewProjection * vec4(vec4(position, 1.0) * bone, 1.0);
#endif
    vUv = uv;
    vColor = color * tint;
    vColor.rgb *= vColor.a;
    vLight = dot(normalize(vec4(normal, 0.0) * bone), normalize(vec3(-0.35, 0.8, -0.5)));
#endif
})";

constexpr const char* kFragmentShader = R"(
out vec4 result;
#if OUTLINE
uniform vec4 tint;
void main() { result = vec4(tint.rgb * tint.a, tint.a); }
#else
uniform sampler2D picture;
uniform vec3 shade;
in vec2 vUv;
in vec4 vColor;
in float vLight;
#if RIMMED
uniform vec4 rimColor;
flat in float vRim;
#endif
void main() {
    result = vColor * vec4(mix(shade, vec3(1.0), smoothstep(-0.15, 0.35, vLight)), 1.0);
#if TEXTURED
    result *= texture(picture, vUv, -0.5);
#endif
#if RIMMED
    if (vRim > 0.5) result = vec4(rimColor.rgb * rimColor.a, rimColor.a);
#endif
}
#endif)";

constexpr Vec3 kShade{0.84f, 0.76f, 0.80f};

/// Takes in the part of a box that lies in front of the camera: its corners there, and where its edges leave.
void Reach(Footprint& footprint, const ModelData::Box& box, const Mat4& toClip) {
    constexpr float kNearest = 1e-3f;
    std::array<glm::vec4, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = toClip * glm::vec4(glm::mix(box.low, box.high, glm::bvec3(i & 1, i & 2, i & 4)), 1);
    for (int i = 0; i < 8; ++i) {
        const glm::vec4& corner = corners[i];
        if (corner.w <= kNearest) continue;
        footprint.Reach(corner);
        for (const int axis : {1, 2, 4}) {
            const glm::vec4& other = corners[i ^ axis];
            if (other.w <= kNearest)
                footprint.Reach(glm::mix(corner, other, (corner.w - kNearest) / (corner.w - other.w)));
        }
    }
}

Footprint FootprintOf(const ModelData::Part& part, const std::vector<glm::mat3x4>& bones, const Mat4& toClip) {
    Footprint footprint;
    for (size_t i = 0; i < part.boxes.size(); ++i) {
        const ModelData::Box& box = part.boxes[i];
        if (box.low.x <= box.high.x) Reach(footprint, box, toClip * Mat4(glm::transpose(bones.at(i))));
    }
    return footprint;
}

/// Assigning `{}` would only empty it and keep its storage.
template <class T>
void FreeAll(std::vector<T>& elements) {
    std::vector<T>().swap(elements);
}

std::vector<glm::mat3x4> BonesOf(const MeshRenderer& mesh) {
    if (!mesh.isSkinned()) return {glm::transpose(mesh.Owner().WorldMatrix())};
    const std::vector<Mat4>& inverseBinds = mesh.Model().nodes[mesh.Node()].inverseBinds;
    std::vector<glm::mat3x4> bones;
    for (size_t i = 0; i < inverseBinds.size(); ++i) {
        const Ref<Object>& joint = mesh.Joints()[i];
        bones.emplace_back(glm::transpose(joint ? joint->WorldMatrix() * inverseBinds[i] : mesh.Owner().WorldMatrix()));
    }
    return bones;
}

}  // namespace

/// A part with an outline can also hold a copy of itself inside out, with its triangles turned, so that one call with
/// the back faces culled draws both. Each level of detail has its own triangles, and its own turned copy.
struct ModelData::Buffers {
    /// The part itself, then ever coarser.
    struct Level {
        /// Of the first index, in bytes.
        size_t offset;
        /// Of the level as it is, and of the level with its rim; 0 for a part without one.
        GLsizei count;
        GLsizei rimmedCount;
        /// As a share of the part's size.
        float error;
    };

    Buffers(const Part& part, bool hasRim) {
        const bool isRimmed = hasRim && part.material.outline > 0 && !part.material.isDoubleSided;
        const size_t copies = isRimmed ? 2 : 1;
        const size_t vertexBytes = part.vertices.size() * sizeof(Vertex);
        std::vector<std::pair<const std::vector<uint32_t>*, float>> sources{{&part.indices, 0.f}};
        for (const Detail& detail : part.details) sources.emplace_back(&detail.indices, detail.error);
        size_t indexBytes = 0;
        for (const auto& [indices, error] : sources) {
            const auto count = static_cast<GLsizei>(indices->size());
            levels.push_back({indexBytes, count, isRimmed ? 2 * count : 0, error});
            indexBytes += copies * indices->size() * sizeof(uint32_t);
        }
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(3, buffers);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, copies * vertexBytes, nullptr, GL_STATIC_DRAW);
        for (size_t copy = 0; copy < copies; ++copy)
            glBufferSubData(GL_ARRAY_BUFFER, copy * vertexBytes, vertexBytes, part.vertices.data());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, nullptr, GL_STATIC_DRAW);
        for (size_t i = 0; i < levels.size(); ++i) {
            const std::vector<uint32_t>& indices = *sources[i].first;
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, levels[i].offset, indices.size() * sizeof(uint32_t),
                            indices.data());
            if (isRimmed) AddTurned(indices, levels[i].offset, part.vertices.size());
        }
        const auto attribute = [](GLuint index, GLint size, GLenum type, size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, size, type, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
        };
        attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
        attribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
        attribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
        attribute(3, 4, GL_FLOAT, offsetof(Vertex, color));
        attribute(4, 4, GL_FLOAT, offsetof(Vertex, weights));
        attribute(5, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, joints));
        if (isRimmed) AddRim(part.vertices.size());
    }
    Buffers(const Buffers&) = delete;
    ~Buffers() {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(3, buffers);
    }

    /// The coarsest level whose surface strays by no more than so many pixels, where the part is so many pixels
    /// across.
    const Level& LevelFor(float shownSide, float strayPixels) const {
        const Level* chosen = &levels.front();
        for (const Level& level : levels) {
            if (level.error * shownSide <= strayPixels) chosen = &level;
        }
        return *chosen;
    }

    std::vector<Level> levels;
    GLuint vertexArray = 0;
    GLuint buffers[3] = {};

private:
    /// After the level's own indices: the same triangles, turned, on the inside-out copy of the vertices.
    static void AddTurned(const std::vector<uint32_t>& indices, size_t offset, size_t vertexCount) {
        const auto first = static_cast<uint32_t>(vertexCount);
        std::vector<uint32_t> turned(indices.size());
        for (size_t corner = 0; corner + 2 < turned.size(); corner += 3) {
            turned[corner] = first + indices[corner];
            turned[corner + 1] = first + indices[corner + 2];
            turned[corner + 2] = first + indices[corner + 1];
        }
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, offset + turned.size() * sizeof(uint32_t),
                        turned.size() * sizeof(uint32_t), turned.data());
    }

    void AddRim(size_t vertexCount) {
        std::vector<uint8_t> rims(2 * vertexCount, 0);
        std::fill(rims.begin() + static_cast<ptrdiff_t>(vertexCount), rims.end(), 255);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[2]);
        glBufferData(GL_ARRAY_BUFFER, rims.size(), rims.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(6);
        glVertexAttribPointer(6, 1, GL_UNSIGNED_BYTE, GL_TRUE, 1, nullptr);
    }
};

int MeshPass::Draw(const std::vector<MeshRenderer*>& meshes, const Pass& pass) {
    std::vector<Item> items;
    for (const MeshRenderer* mesh : meshes) {
        const std::vector<glm::mat3x4> bones = BonesOf(*mesh);
        const std::vector<ModelData::Part>& parts = mesh->Model().nodes[mesh->Node()].parts;
        for (size_t i = 0; i < parts.size(); ++i) {
            const Material& material = mesh->Materials().at(i);
            if (pass.models != Models::eAll && isMoving(*mesh, material) != (pass.models == Models::eMoving)) continue;
            Footprint footprint = FootprintOf(parts[i], bones, pass.toClip);
            if (material.color.a <= 0 || !footprint.Bounds().Overlaps(pass.area)) continue;
            // So that it stays loaded while it is in view.
            if (material.texture) material.texture->Note();
            if (pass.tracker) {
                footprint.DigestBytes(std::as_bytes(std::span(bones)));
                footprint.Digest(mesh->EntityId(), i, material.color, material.texture ? material.texture->Serial() : 0,
                                 pass.toClip, pass.cameraDepth);
                pass.tracker->Note(footprint.Look(), footprint.Bounds());
                continue;
            }
            const ModelData::Box& box = parts[i].boxes.front();
            const Vec3 centre = mesh->isSkinned() ? Vec3(0) : (box.low + box.high) / 2.f;
            const float distance = (pass.toClip * mesh->Owner().WorldMatrix() * glm::vec4(centre, 1)).z;
            const Vec2 shown = footprint.Extent() * Screen::Size() / 2.f;
            items.push_back({mesh, &parts[i], &material, bones, material.isBlended || material.color.a < 1, distance,
                             std::max(shown.x, shown.y)});
        }
    }
    // Solid parts from the front, so that hidden pixels are never shaded; then translucent ones from the back.
    std::ranges::stable_sort(items, {}, [](const Item& item) {
        return std::pair(item.isBlended, item.isBlended ? -item.distance : item.distance);
    });

    glEnable(GL_DEPTH_TEST);
    // Over the kept picture each pixel has one depth rather than one for each sample, so a shadow on a sloping floor
    // would fight with the floor at its samples away from the middle. One pixel's slope lifts it clear.
    glPolygonOffset(-1, -1);
    int calls = 0;
    for (const Item& item : items) {
        item.isBlended&& pass.models == Models::eMoving ? glEnable(GL_POLYGON_OFFSET_FILL)
                                                        : glDisable(GL_POLYGON_OFFSET_FILL);
        calls += DrawItem(item, pass.toClip);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return calls;
}

int MeshPass::DrawItem(const Item& item, const Mat4& viewProjection) {
    const Material& material = *item.material;
    if (!item.part->buffers) {
        // A skinned rim would cost the software renderer more than the call that it saves: a pet's skin is the
        // largest of meshes, and the copy would shade its whole outline as a face.
        item.part->buffers = std::make_shared<ModelData::Buffers>(*item.part, !item.mesh->isSkinned());
        FreeAll(item.part->vertices);
        FreeAll(item.part->indices);
        FreeAll(item.part->details);
    }
    glBindVertexArray(item.part->buffers->vertexArray);
    item.isBlended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glDepthMask(!material.isBlended);
    glFrontFace(glm::determinant(glm::mat3(item.mesh->Owner().WorldMatrix())) < 0 ? GL_CW : GL_CCW);

    const std::vector<glm::mat3x4>& bones = item.bones;
    const Color ink = kInk.WithAlpha(material.color.a);
    const ModelData::Buffers::Level& level = item.part->buffers->LevelFor(item.shownSide, item.mesh->StrayPixels());
    const auto draw = [&](int features, Color color, const ModelData::Buffers::Level& drawn, GLsizei count) {
        const Program& program = Use(features | (item.mesh->isSkinned() ? eSkinned : 0));
        glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniformMatrix3x4fv(program.bones, bones.size(), GL_FALSE, glm::value_ptr(bones[0]));
        glUniform4f(program.color, color.r, color.g, color.b, color.a);
        glUniform4f(program.rimColor, ink.r, ink.g, ink.b, ink.a);
        glUniform3fv(program.shade, 1, glm::value_ptr(material.isUnlit ? Vec3(1) : kShade));
        glUniform1f(program.outline, material.outline);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(drawn.offset));
    };

    material.isDoubleSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    if (material.texture) glBindTexture(GL_TEXTURE_2D, material.texture->GlName(item.shownSide));
    const int textured = material.texture ? eTextured : 0;
    if (material.outline > 0 && !material.isDoubleSided && level.rimmedCount > 0) {
        draw(textured | eRimmed, material.color, level, level.rimmedCount);
        return 1;
    }
    draw(textured, material.color, level, level.count);
    if (material.outline <= 0) return 1;

    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    // The ink's shell is the faces' own level: a coarser shell pokes through the finer faces as dark slivers.
    draw(eOutline, ink, level, level.count);
    return 2;
}

const MeshPass::Program& MeshPass::Use(int features) {
    std::optional<Program>& program = m_Programs[features];
    if (!program) {
        const std::string switches =
            fmt::format("#define SKINNED {:d}\n#define TEXTURED {:d}\n#define OUTLINE {:d}\n#define RIMMED {:d}\n",
                        (features & eSkinned) != 0, (features & eTextured) != 0, (features & eOutline) != 0,
                        (features & eRimmed) != 0);
        const GLuint name = Gl::BuildProgram(switches + kVertexShader, switches + kFragmentShader);
        const auto uniform = [&](const char* field) { return glGetUniformLocation(name, field); };
        program = {name,
                   uniform("viewProjection"),
                   uniform("bones"),
                   uniform("tint"),
                   uniform("shade"),
                   uniform("outline"),
                   uniform("rimColor")};
    }
    glUseProgram(program->name);
    return *program;
}

}  // namespace fluffin
