/*
 * Builds the parts of a head on a skull made of clay, each a mesh with a painter and a bone to
 * follow. HeadSculptor does all its work in the constructor, and Take hands the parts over. The
 * nose, eyes and mouth are drawn in the front view and dropped onto the skull by rays along z, so
 * they must lie within its outline. AddSkull has to run first, because it makes the skin painter
 * that the eyes and lids copy to blend in. Bones later show or hide the stickers.
 */
#include "bake/models/pets/Head.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace fluffin::bake {
namespace {

const glm::vec3 kWhite(1);
const glm::vec3 kPupil(0.13f, 0.085f, 0.08f);
const glm::vec3 kThroat(0.55f, 0.2f, 0.22f);
const glm::vec3 kTongue(0.98f, 0.53f, 0.56f);
constexpr float kPi = glm::pi<float>();
// Stroke takes this as the reach to either side, so a line is twice as thick.
constexpr float kLineWidth = 0.0085f;
constexpr float kCrisp = 0.0025f;
/// How far a sticker floats over the skin.
constexpr float kLift = 0.007f;
/// The blur of an edge within an eye, whose radius counts as 1.
constexpr float kEyeBlur = 0.03f;

/// A point of a sticker: where it lies on the head, how high it floats, and what its painter is asked.
struct Dab {
    glm::vec3 position;
    float lift;
    glm::vec2 point;
};

/// The height of the upper lip, which is shaped like a round w.
float LipHeight(const Breed::Face& face, float x) {
    // `along` is 0 in the middle and 1 at the corner. The lip starts at face.lip, hangs 0.22
    // smiles lower halfway along and ends 0.16 smiles higher at the corner.
    const float along = std::abs(x) / face.smile;
    return face.lip - face.smile * (0.3f * std::sin(along * kPi) - 0.16f * along);
}

/// Tips the normals of the lower face up toward the light, so that the shade stays under the chin.
void Brighten(Mesh& mesh) {
    for (Vertex& vertex : mesh.vertices) {
        glm::vec3& normal = vertex.normal;
        // Only normals that face forward and not upward get a share. The tongue's normals, which
        // point straight up, are left as they are.
        const float share = glm::smoothstep(0.4f, 0.7f, normal.z) * (1 - glm::smoothstep(-0.3f, 0.2f, normal.y));
        normal = glm::normalize(normal + glm::vec3(0, 0.36f, 0.1f) * share);
    }
}

/// `point` is within the unit circle; `side` is where the outer corner lies, as seen along the pet's own z.
glm::vec3 PaintEye(const Breed& breed, glm::vec2 point, float side) {
    const auto disc = [&](glm::vec2 centre, glm::vec2 radii) {
        return Coverage(EllipseDistance(point - centre, radii), kEyeBlur);
    };
    const Breed::Face& face = breed.face;
    const glm::vec3 iris = breed.colours.at("iris");
    // Both eyes look a little toward the nose, more so the more white they show.
    const glm::vec2 gaze(-side * (0.06f + face.white / 2), 0.05f);
    // The height follows the width only in part, so a narrow pupil stays tall: 0.3 wide gives 0.6
    // high.
    const glm::vec2 pupil(face.pupil, glm::mix(face.pupil, 0.8f, 0.6f));

    glm::vec3 colour = glm::mix(glm::mix(iris, kWhite, 0.3f), iris * 0.55f, glm::smoothstep(-0.9f, 0.7f, point.y));
    colour = glm::mix(colour, kPupil, disc(gaze + glm::vec2(0, 0.03f), pupil * (0.92f - face.white)));
    if (face.white > 0) colour = glm::mix(kWhite, colour, disc(gaze, glm::vec2(0.92f - face.white)));
    // Keeps what lies inside the disc and darkens the rest. The disc sits low, so the rim is about
    // 0.175 thick at the top but 0.085 at the bottom. It follows the white of the eye, which it
    // must enclose too.
    colour = glm::mix(kPupil, colour, disc({0, -0.045f}, {0.89f, 0.87f}));
    // The highlights do not depend on `side`, so both eyes catch the light from the same
    // direction. They come last to lie over the pupil and the rim.
    colour = glm::mix(colour, kWhite, disc({0.27f, 0.36f}, {0.3f, 0.28f}));
    return glm::mix(colour, kWhite, 0.9f * disc({-0.3f, -0.36f}, {0.13f, 0.12f}));
}

class HeadSculptor {
public:
    HeadSculptor(const Breed& breed, const Skeleton& skeleton, const Clay& skull)
        : m_Breed(breed),
          m_Face(breed.face),
          m_Skeleton(skeleton),
          m_Skull(skull),
          m_Line(breed.colours.at("line")),
          m_Placement(glm::translate(glm::mat4(1), breed.head.at)) {
        AddSkull();
        AddNose();
        AddDrip();
        AddMouth();
        AddTongue();
        for (const Skeleton::Side& side : skeleton.sides) {
            AddEye(side);
            AddLid(side);
            AddLash(side, side.smile, 0.62f);
            AddLash(side, side.shut, -0.42f);
        }
        // This waits until every part exists, since the nose and the tongue replace their normals
        // while they are added.
        for (Part& part : m_Parts) Brighten(part.mesh);
    }

    std::vector<Part> Take() { return std::move(m_Parts); }

private:
    // The ray starts at z = 1 and runs backward, so the skull must end before that. A point beside
    // the skull makes Hit throw.
    glm::vec3 OnFront(glm::vec2 point) const { return m_Skull.Hit({point, 1}, {0, 0, -1}); }

    /// From the unit circle of an eye to the front view of the head.
    std::function<glm::vec2(glm::vec2)> EyePlane(float side) const {
        return [face = m_Face, side](glm::vec2 point) {
            // The factor `side` raises the outer corner of either eye when the slant is positive.
            // The angle in radians serves as the slope: 10 degrees lift the corner by 0.17 times
            // the eye's width.
            const glm::vec2 shear(0, side * point.x * face.eyeSize.x * glm::radians(face.slant));
            return face.eye * glm::vec2(side, 1) + point * face.eyeSize + shear;
        };
    }

    Part& Add(const Mesh& mesh, int bone, float detail, Painter painter) {
        // Mesh and painter both use the head's own space, and m_Placement carries where the head
        // sits. The returned reference is good only until the next part is added, as m_Parts may
        // move.
        Part& part = m_Parts.emplace_back(mesh, m_Placement, std::move(painter));
        part.Follow(bone);
        part.detail = detail;
        return part;
    }

    /// A grid of dabs. Both arguments of `dab` run from 0 to 1, and must turn as x and y do.
    Part& AddSticker(int bone, glm::ivec2 cells, const std::function<Dab(float, float)>& dab, Painter painter) {
        Mesh mesh;
        std::vector<glm::vec3> points;
        for (int row = 0; row <= cells.y; ++row) {
            for (int column = 0; column <= cells.x; ++column) {
                const auto [position, lift, point] = dab(float(column) / cells.x, float(row) / cells.y);
                const glm::vec3 normal = m_Skull.Normal(position);
                const uint32_t here = mesh.vertices.size();
                // A row holds cells.x + 1 vertices: with 12 cells, vertex 20 lies above vertex 7.
                // In the first row the number wraps around, but no triangle uses it there.
                const uint32_t below = here - cells.x - 1;
                mesh.vertices.push_back({position + normal * lift, normal});
                points.emplace_back(point, 0);
                if (row > 0 && column > 0) {
                    mesh.indices.insert(mesh.indices.end(), {below - 1, below, here, below - 1, here, here - 1});
                }
            }
        }
        Part& part = Add(mesh, bone, 2.4f, std::move(painter));
        // The painter is asked at these flat points instead of at positions on the head, so a
        // sticker can be painted in its own simple coordinates.
        part.points = points;
        return part;
    }

    Painter Whiskered(Painter skin) const {
        const float y = m_Face.lip;
        const std::array whiskers{
            Stroke({0.235f, y + 0.022f}, {0.29f, y + 0.034f}, {0.35f, y + 0.036f}, 0.0055f, 0.5f),
            Stroke({0.225f, y - 0.014f}, {0.275f, y - 0.018f}, {0.33f, y - 0.034f}, 0.0055f, 0.5f)};
        return [=, colour = m_Breed.colours.at("whiskers")](glm::vec3 point) {
            const glm::vec2 folded(std::abs(point.x), point.y);
            const float distance = std::min(whiskers[0](folded), whiskers[1](folded));
            // The strokes are flat, so without the test of z they would show on the back of the
            // head as well.
            return glm::mix(skin(point), colour, point.z > 0 ? Coverage(distance, kCrisp) : 0);
        };
    }

    void AddSkull() {
        // The same mesh goes to PaintCoat, which strews spots over its vertices.
        const Mesh mesh = m_Skull.Surface(0.013f, m_Breed.head.shapes.size() > 6 ? 2900 : 2300);
        const Painter coat = PaintCoat(m_Breed.head.coat, m_Breed.colours, mesh);
        const auto lip = [&](float along) {
            return glm::vec2(along * m_Face.smile, LipHeight(m_Face, along * m_Face.smile));
        };
        // Only the half toward positive x is drawn, since the painter folds x before asking.
        const auto smile = Stroke(lip(0), lip(0.5f), lip(1), kLineWidth, 0.9f);
        const auto groove = Stroke(lip(0), {0, (m_Face.lip + m_Face.nose) / 2}, {0, m_Face.nose}, kLineWidth * 0.8f, 1);
        const glm::vec2 cheek = m_Face.eye + glm::vec2(0.075f, -m_Face.eyeSize.y - 0.05f);

        m_Skin = [=, line = m_Line, blush = m_Breed.colours.at("blush")](glm::vec3 point) {
            glm::vec3 colour = coat(point);
            // Blush, mouth and groove are skipped behind this depth. Painters that ask the skin
            // for its front must pass a larger z.
            if (point.z < 0.1f) return colour;
            const glm::vec2 folded(std::abs(point.x), point.y);
            colour =
                glm::mix(colour, blush, 0.45f * Coverage(EllipseDistance(folded - cheek, {0.06f, 0.036f}), 0.022f));
            return glm::mix(colour, line, Coverage(std::min(smile(folded), groove(folded)), kCrisp));
        };
        // Whiskered holds a copy of the skin made so far, so the new painter calls the old one and
        // not itself.
        if (m_Breed.isCat) m_Skin = Whiskered(m_Skin);
        Add(mesh, m_Skeleton.face, 1.3f, m_Skin);
    }

    void AddNose() {
        const float size = m_Face.noseSize;
        const glm::vec3 centre = OnFront({0, m_Face.nose});
        Clay clay;
        // A broad upper lump and a smaller one below it melt into a rounded triangle. All
        // measures, the cells included, follow `size`, so a nose of any size gets about the same
        // mesh.
        clay.Add(Lump::Ellipsoid(centre + glm::vec3(0, 0.12f, 0) * size, glm::vec3(1, 0.55f, 0.55f) * size, 0.01f));
        clay.Add(
            Lump::Ellipsoid(centre - glm::vec3(0, 0.22f, -0.1f) * size, glm::vec3(0.5f, 0.5f, 0.45f) * size, size / 2));
        Mesh mesh = clay.Surface(size / 9, 150);
        // With the normals of the muzzle, the outline leaves so small a thing alone.
        for (Vertex& vertex : mesh.vertices) vertex.normal = m_Skull.Normal(centre);
        Add(mesh, m_Skeleton.face, 2, [=, colour = m_Breed.colours.at("nose")](glm::vec3 point) {
            const float shine =
                EllipseDistance(glm::vec2(point - centre) / size - glm::vec2(0.25f, 0.33f), {0.32f, 0.13f});
            return glm::mix(colour, kWhite, 0.6f * Coverage(shine, 0.06f));
        });
    }

    /// A runny nose, for a cold.
    void AddDrip() {
        // Bones are placed in the pet's space, so taking off the head's place brings the point
        // into the space of the mesh.
        const glm::vec3 nostril = m_Skeleton.Position(m_Skeleton.drip) - m_Breed.head.at;
        const glm::vec3 drop = nostril + glm::vec3(0.012f, -0.075f, 0.016f);
        Clay clay;
        clay.Add({nostril, drop, {0.01f, 0.029f}, {1, 1, 0.7f}, 0.01f});
        Add(clay.Surface(0.005f, 80), m_Skeleton.drip, 2, [drop, blue = glm::vec3(ParseColor("sky"))](glm::vec3 point) {
            return glm::mix(blue, kWhite, Coverage(glm::length(glm::vec2(point - drop) - 0.008f) - 0.008f, kCrisp));
        });
    }

    /// Sculpted wide open; the jaw shuts it by shrinking it into the lip.
    void AddMouth() {
        const glm::vec2 size(m_Face.smile * 0.74f, 0.092f);
        const auto dab = [&](float u, float v) {
            // The cosine sets the columns closer together toward the corners of the mouth, where
            // the outline bends most.
            const float across = -std::cos(u * kPi);
            const float top = LipHeight(m_Face, across * size.x) - kLineWidth / 2;
            // v runs from the lower edge at 0 to the lip at 1, where the depth is zero. The 0.02
            // keeps the corners from closing to a point, and the second term evens out the w of
            // the lip, so the lower edge is a plain curve.
            const float depth =
                (1 - v) * size.y * (std::sin(u * kPi) + 0.02f) + (1 - v) * (top - m_Face.lip) * std::sin(u * kPi);
            glm::vec3 position = OnFront({across * size.x, top});
            for (int step = 0; step < 4; ++step) {
                const glm::vec3 down = glm::normalize(glm::cross(glm::vec3(1, 0, 0), m_Skull.Normal(position)));
                // Walks down the skin in four short steps and snaps back after each, so the mouth
                // bends with the chin instead of leaving the surface.
                position = m_Skull.Snap(position + down * depth / 4.0f);
            }
            // The painter sees the lower half of a unit disc, flat along the lip, whatever the
            // real shape of the mouth.
            return Dab{position, kLift, {across, (v - 1) * std::sin(u * kPi)}};
        };
        AddSticker(m_Skeleton.jaw, {12, 4}, dab, [line = m_Line](glm::vec3 point) {
            const float tongue = EllipseDistance(glm::vec2(point) - glm::vec2(0, -0.85f), {0.7f, 0.52f});
            const glm::vec3 inside = glm::mix(kThroat, kTongue, Coverage(tongue, kEyeBlur));
            return glm::mix(line, inside, Coverage(glm::length(point) - 0.84f, kEyeBlur));
        });
    }

    void AddTongue() {
        const glm::vec3 root = m_Skeleton.Position(m_Skeleton.tongue) - m_Breed.head.at;
        const float width = m_Face.smile * 0.4f;
        Clay clay;
        clay.Add({root, root + glm::vec3(0, -0.036f, 0.022f), {width * 0.8f, width}, {1, 0.85f, 0.5f}, 0.01f});
        Mesh mesh = clay.Surface(0.005f, 110);
        // All lit alike, and with an outline that rises into the dark of the mouth instead of covering the tongue.
        for (Vertex& vertex : mesh.vertices) vertex.normal = {0, 1, 0};
        Add(mesh, m_Skeleton.tongue, 2, [root](glm::vec3 point) {
            // The larger of two distances is their overlap: a thin line down the middle that ends
            // before the tip.
            const float crease = std::max(std::abs(point.x) - 0.003f, root.y - 0.04f - point.y);
            return glm::mix(kTongue, kThroat, 0.4f * Coverage(crease, kCrisp));
        });
    }

    void AddEye(const Skeleton::Side& side) {
        const auto plane = EyePlane(side.side);
        const auto dab = [&](float radius, float turn) {
            // The innermost ring keeps a small radius, so that its triangles do not shrink to
            // nothing.
            const glm::vec2 point =
                std::max(radius, 0.01f) * glm::vec2(std::cos(turn * 2 * kPi), std::sin(turn * 2 * kPi));
            // The eye bulges: it floats 0.015 over the skin in the middle and 0.007 at the rim.
            return Dab{OnFront(plane(point)), kLift + 0.008f * (1 - radius * radius), point};
        };
        // The breed is held by reference, unlike the rest, so it has to live as long as the
        // painter is used.
        const auto awake = [&breed = m_Breed, side](glm::vec3 point) { return PaintEye(breed, point, side.side); };
        const auto lash = Stroke({-0.9f, 0}, {0, -0.42f}, {0.9f, 0}, 0.15f, 0.5f);
        AddSticker(side.eye, {3, 24}, dab, awake).paintAsleep = [=, skin = m_Skin, line = m_Line](glm::vec3 point) {
            // Asleep, the eye is painted as skin with a lash line. The z of 0.3 is in front of the
            // skin's limit of 0.1, so blush and lines carry on across it.
            return glm::mix(skin({plane(point), 0.3f}), line, Coverage(lash(point), kEyeBlur));
        };
    }

    /// Hides a sticker inside the head, straight behind where its bone will show it.
    void Bury(Part& part, int bone, float depth) const {
        // The third column of the bone's matrix is its z axis. Normals stay those of the skin, and
        // the depth has to match how far the bone later brings the part forward.
        for (Vertex& vertex : part.mesh.vertices) vertex.position -= glm::vec3(m_Skeleton.bound[bone][2]) * depth;
    }

    /// A heavy upper lid that sags toward the outer corner.
    void AddLid(const Skeleton::Side& side) {
        const auto plane = EyePlane(side.side);
        // With the outer corner at x = side, the edge hangs at -0.14 there and at 0.3 by the nose.
        const auto edge = [side](float x) { return 0.08f - 0.22f * side.side * x; };
        const auto dab = [&](float u, float v) {
            const float x = -1.1f * std::cos(u * kPi);
            // The sine drops to zero at both ends, so the top is held at least 0.2 above the edge
            // and the lid never closes to a line.
            const glm::vec2 point(x, glm::mix(edge(x), std::max(1.2f * std::sin(u * kPi), edge(x) + 0.2f), v));
            return Dab{OnFront(plane(point)), kLift + 0.013f - 0.006f * v, point};
        };
        const auto paint = [=, skin = m_Skin](glm::vec3 point) {
            return glm::mix(skin({plane(point), 0.3f}), kPupil, Coverage(point.y - edge(point.x) - 0.17f, kEyeBlur));
        };
        Bury(AddSticker(side.lid, {8, 3}, dab, paint), side.lid, Skeleton::kLidDepth);
    }

    /// The line of a shut eye: arched when it smiles, sagging when it sleeps.
    void AddLash(const Skeleton::Side& side, int bone, float arch) {
        const auto plane = EyePlane(side.side);
        const auto dab = [&](float u, float v) {
            const float angle = glm::mix(0.06f, 0.94f, u) * kPi;
            // The line is 0.34 thick in the middle and thins toward its ends. The angle stops
            // short of 0 and 1 so that the ends keep some width.
            const float width = (v - 0.5f) * 0.34f * std::pow(std::sin(glm::mix(0.02f, 0.98f, u) * kPi), 0.3f);
            const glm::vec2 middle(-0.95f * std::cos(angle), arch * (std::sin(angle) - 0.5f) - 0.1f);
            // Square to the arc, or nearly so. Its y is positive for either sign of `arch`, so the
            // triangles face forward in both the smiling and the sleeping line.
            const glm::vec2 across = glm::normalize(glm::vec2(-arch * std::cos(angle), std::sin(angle)));
            return Dab{OnFront(plane(middle + across * width)), kLift, {u, v}};
        };
        Bury(AddSticker(bone, {12, 1}, dab, [](glm::vec3) { return kPupil; }), bone, Skeleton::kLashDepth);
    }

    const Breed& m_Breed;
    const Breed::Face& m_Face;
    const Skeleton& m_Skeleton;
    const Clay& m_Skull;
    glm::vec3 m_Line;
    glm::mat4 m_Placement;
    // Set by AddSkull and copied into the painters of the eyes and lids, so later changes would
    // not reach them.
    Painter m_Skin;
    std::vector<Part> m_Parts;
};

}  // namespace

Clay SkullClay(const Breed& breed) {
    Clay clay;
    // The skull comes first, because the breed's shapes melt into it or carve it.
    clay.Add(Lump::Ellipsoid(glm::vec3(0), breed.head.skull));
    clay.Add(breed.head.shapes);
    return clay;
}

std::vector<Part> SculptHead(const Breed& breed, const Skeleton& skeleton, const Clay& skull) {
    return HeadSculptor(breed, skeleton, skull).Take();
}

}  // namespace fluffin::bake
