/*
 * Draws posed models in software. `Stage` collects meshes already placed in the world, each with
 * its own copy of its material, and `Render` hands them to a `Rasterizer`, opaque pieces first.
 * Each triangle goes into camera space, is cut at the near plane, projected and filled against a
 * buffer of inverse depths. The picture is drawn several times too large and then averaged down,
 * which smooths its edges.
 */
#include "bake/models/common/Stage.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

namespace fluffin::bake {
namespace {

// Projection divides by depth, so nothing nearer than this may reach it.
constexpr float kNear = 0.1f;
const glm::vec3 kUp(0, 1, 0);
const glm::vec3 kToLight = glm::normalize(glm::vec3(-0.35f, 0.8f, -0.5f));
const glm::vec3 kShade(0.84f, 0.76f, 0.80f);

/// Its positions are in the camera's space, its normals in the world's.
using Triangle = std::array<Vertex, 3>;

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Joints and weights keep their defaults, since the meshes are posed before they come here.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t), glm::mix(a.uv, b.uv, t),
            glm::mix(a.color, b.color, t)};
}

// `weights` must add up to 1, already corrected for perspective.
glm::vec4 Shade(const Triangle& triangle, glm::vec3 weights, const Material& material) {
    const auto blend = [&](auto Vertex::*member) {
        return triangle[0].*member * weights.x + triangle[1].*member * weights.y + triangle[2].*member * weights.z;
    };
    glm::vec4 albedo = material.color * blend(&Vertex::color);
    if (material.texture) albedo *= material.texture->Sample(blend(&Vertex::uv));
    if (material.isUnlit) return albedo;
    // A soft step between two tones: a dot product of -0.15 or less gives the full shade, 0.1 lies
    // halfway, and 0.35 or more is fully lit.
    const float light = glm::smoothstep(-0.15f, 0.35f, glm::dot(glm::normalize(blend(&Vertex::normal)), kToLight));
    return albedo * glm::vec4(glm::mix(kShade, glm::vec3(1), light), 1);
}

/// The mesh pushed out along its normals and turned inside out.
Mesh Hull(Mesh mesh, float width) {
    for (Vertex& vertex : mesh.vertices) {
        vertex.position += vertex.normal * width;
        vertex.color = glm::vec4(1);
    }
    // Reversing the whole list also reverses each triangle. Culling then drops the hull's near
    // side, and its far side shows as a rim around the mesh.
    std::ranges::reverse(mesh.indices);
    return mesh;
}

class Rasterizer {
public:
    // The focal length is in pixels: at a height of 200 and a 90 degree view it is 100, so a point
    // at depth 1 and 1 above the axis lands on the top edge. A nearness of 0 stands for infinitely
    // far.
    Rasterizer(const Camera& camera, int width, int height)
        : m_View(glm::lookAtLH(camera.eye, camera.target, kUp)),
          m_Focal(height / 2.0f / std::tan(glm::radians(camera.fieldOfView) / 2)),
          m_Color(width, height),
          m_Nearness(width * height, 0) {}

    const Image& Picture() const { return m_Color; }

    void Draw(const Mesh& mesh, const Material& material) {
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            Triangle triangle;
            for (int corner = 0; corner < 3; ++corner) {
                triangle[corner] = mesh.vertices[mesh.indices[i + corner]];
                triangle[corner].position = m_View * glm::vec4(triangle[corner].position, 1);
            }
            ClipAndFill(triangle, material);
        }
    }

private:
    // Walks the edges, keeping corners in front of the near plane and adding a point where an edge
    // crosses it. One corner in front gives a triangle, two give four points, none gives nothing
    // to fill. The order of corners survives, and with it the winding.
    void ClipAndFill(const Triangle& triangle, const Material& material) {
        std::array<Vertex, 4> polygon;
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const Vertex& from = triangle[i];
            const Vertex& to = triangle[(i + 1) % 3];
            if (from.position.z >= kNear) polygon[count++] = from;
            if ((from.position.z >= kNear) != (to.position.z >= kNear)) {
                polygon[count++] = Between(from, to, (kNear - from.position.z) / (to.position.z - from.position.z));
            }
        }
        for (int i = 2; i < count; ++i) Fill({polygon[0], polygon[i - 1], polygon[i]}, material);
    }

    glm::vec2 Project(glm::vec3 position) const {
        return glm::vec2(m_Color.Width(), m_Color.Height()) / 2.0f +
               glm::vec2(position.x, -position.y) * m_Focal / position.z;
    }

    void Fill(const Triangle& triangle, const Material& material) {
        const glm::vec2 a = Project(triangle[0].position);
        const glm::vec2 b = Project(triangle[1].position);
        const glm::vec2 c = Project(triangle[2].position);
        const float area = Cross(b - a, c - a);
        // Positive means front-facing with y pointing down the screen. Dividing by the signed area
        // below makes the shares positive for the back of a double-sided triangle too.
        if (area == 0 || (area < 0 && !material.isDoubleSided)) return;

        const glm::vec2 size(m_Color.Width(), m_Color.Height());
        const glm::ivec2 low = glm::clamp(glm::min(a, glm::min(b, c)), glm::vec2(0), size);
        const glm::ivec2 high = glm::clamp(glm::ceil(glm::max(a, glm::max(b, c))), glm::vec2(0), size);
        const glm::vec3 depths(triangle[0].position.z, triangle[1].position.z, triangle[2].position.z);
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                const glm::vec2 p(x + 0.5f, y + 0.5f);
                // Each corner's share is the area of the triangle that the pixel centre forms with
                // the other two; a negative one means the centre is outside.
                const glm::vec3 share = glm::vec3(Cross(b - p, c - p), Cross(c - p, a - p), Cross(a - p, b - p)) / area;
                if (share.x < 0 || share.y < 0 || share.z < 0) continue;
                // Attributes are not linear on the screen, but divided by depth they are. Halfway
                // between depths 1 and 3 the weights are 1/2 and 1/6, which `nearness` scales to
                // 3/4 and 1/4.
                const glm::vec3 weights = share / depths;
                const float nearness = weights.x + weights.y + weights.z;
                float& nearest = m_Nearness[y * m_Color.Width() + x];
                if (nearness < nearest) continue;

                const glm::vec4 color = Shade(triangle, weights / nearness, material);
                m_Color.At(x, y) = material.isBlended ? Over(color, m_Color.At(x, y)) : glm::vec4(glm::vec3(color), 1);
                // Blended surfaces are tested against the buffer but leave no mark in it, so they
                // do not hide what is drawn later behind them.
                if (!material.isBlended) nearest = nearness;
            }
        }
    }

    glm::mat4 m_View;
    float m_Focal;
    Image m_Color;
    /// 1 / depth of what each pixel shows.
    std::vector<float> m_Nearness;
};

}  // namespace

void Stage::Add(const Model& model, const Pose& pose, const Transform& placement) {
    for (const Mesh& mesh : model.PosedMeshes(pose)) {
        Piece& piece = m_Pieces.emplace_back(Piece{{}, model.materials.at(mesh.material)});
        piece.mesh.Append(mesh, placement.Matrix());
        // The piece holds a copy, so the outline can follow the placement's height without
        // touching the model.
        piece.material.outline *= placement.scale.y;
    }
}

void Stage::ScaleOutlines(float factor) {
    for (Piece& piece : m_Pieces) piece.material.outline *= factor;
}

// The stage must hold at least one vertex, and `direction` must not be parallel to `kUp`, or the
// view has no sideways axis.
Camera Stage::Framing(glm::vec3 direction, float fieldOfView) const {
    constexpr float kFilled = 0.94f;
    const glm::mat3 view(glm::lookAtLH(glm::vec3(0), direction, kUp));
    // A slope slightly less than the real one leaves a margin around the stage.
    const float slope = std::tan(glm::radians(fieldOfView) / 2) * kFilled;

    // Four planes with the slope of the view's sides close in on the stage; the eye is where they meet.
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high = -low;
    for (const Piece& piece : m_Pieces) {
        for (const Vertex& vertex : piece.mesh.vertices) {
            const glm::vec3 point = view * (vertex.position + vertex.normal * piece.material.outline);
            low = glm::min(low, glm::vec2(point) + point.z * slope);
            high = glm::max(high, glm::vec2(point) - point.z * slope);
        }
    }
    // At the eye, `low` is its position plus z * slope and `high` its position minus z * slope, so
    // their difference gives the distance. A flat stage from -1 to 1 at slope 0.5 needs 2 / 1 = 2.
    // The larger of the two axes wins, so both fit.
    const glm::vec2 distance = (high - low) / (2 * slope);
    const glm::vec3 eye = glm::transpose(view) * glm::vec3((low + high) / 2.0f, -std::max(distance.x, distance.y));
    return {eye, eye + direction, fieldOfView};
}

Image Stage::Render(const Camera& camera, int width, int height, int samples) const {
    const Material ink{.color = ParseColor("ink"), .isUnlit = true};
    Rasterizer rasterizer(camera, width * samples, height * samples);
    // Blended pieces need the finished opaque picture beneath them, so they wait for the second
    // pass.
    for (bool isBlendedPass : {false, true}) {
        for (const auto& [mesh, material] : m_Pieces) {
            if (material.isBlended != isBlendedPass) continue;
            rasterizer.Draw(mesh, material);
            if (material.outline > 0) rasterizer.Draw(Hull(mesh, material.outline), ink);
        }
    }
    return rasterizer.Picture().Shrunk(samples);
}

}  // namespace fluffin::bake
