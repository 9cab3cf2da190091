/*
 * Turns a breed's measurements into painted meshes that bend with the skeleton. Each builder
 * gathers lumps in a Clay, takes a surface from it within a triangle budget, pairs that with a
 * painter and a placing matrix in a Part, and then spreads the vertices along a chain of bones.
 * Lumps, painters and Follow callbacks work in the part's own space, so model positions must be
 * made relative first. SculptBody shapes the trunk clay once and lends it to the collar, which is
 * fitted by casting rays at it and takes over its normals.
 */
#include "bake/models/pets/Body.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace fluffin::bake {
namespace {

constexpr float kCell = 0.015f;
constexpr float kFineCell = 0.01f;
constexpr float kCrisp = 0.004f;

/// A part with more to show gets more triangles.
int Budget(int plain, const Breed::Extras& extras) {
    // Mirrored twins and single curls count as shapes too, so the cap of 70% matters. With a plain
    // budget of 520, four shapes give 620, and from fifteen shapes on it stays at 884.
    return plain + std::min<int>(extras.shapes.size() * 25, plain * 0.7f);
}

glm::mat4 MovedTo(glm::vec3 position) {
    return glm::translate(glm::mat4(1), position);
}

/// About the middle of the spine.
Clay TrunkClay(const Breed& breed, const Skeleton& skeleton) {
    const Breed::Body& body = breed.body;
    const glm::vec3 front(0, 0, body.length / 2);
    const glm::vec3 nape = skeleton.Position(skeleton.face) - skeleton.Position(skeleton.trunk);
    Clay clay;
    clay.Add({-front, front, {body.hips, body.chest}, {1.08f, 1, 1}});
    // The centre sits 0.03 behind the middle, so the belly reaches 0.05 past the front end of the
    // spine and 0.11 past the back end.
    clay.Add(
        Lump::Ellipsoid({0, -0.025f, -0.03f}, {body.hips * 1.12f, body.hips * 0.98f, body.length / 2 + 0.08f}, 0.03f));
    clay.Add({front, nape, glm::vec2(0.82f, 0.55f) * body.chest, glm::vec3(1), 0.05f});
    clay.Add(body.shapes);
    return clay;
}

// The callback gives a place in the bone list: 0 is the waist, 1 the belly at z = 0, and 2 the
// chest, reached 0.1 beyond the end of the spine. With a length of 0.6, a point at z = 0.2 gets
// 1.5, midway between belly and chest.
void FollowSpine(Part& part, const Breed& breed, const Skeleton& skeleton) {
    part.Follow({skeleton.waist, skeleton.belly, skeleton.chest},
                [&](glm::vec3 point) { return 1 + point.z / (breed.body.length / 2 + 0.1f); });
    const float nape = skeleton.Position(skeleton.neck).y;
    const float withers = skeleton.Position(skeleton.chest).z;
    for (Vertex& vertex : part.mesh.vertices) {
        // Both factors must be high for the neck to take hold, so a raised rump stays with the
        // spine. At the withers' z, a vertex 0.07 above the nape gets a share of one half.
        // Skeleton positions are used as they are here, so the vertices must already stand in
        // model space.
        const float share = glm::smoothstep(nape - 0.06f, nape + 0.2f, vertex.position.y) *
                            glm::smoothstep(withers - 0.22f, withers, vertex.position.z);
        vertex.joints.z = skeleton.neck;
        // Scaling comes before the neck's weight is written, which keeps the sum at one: 0.25 and
        // 0.75 with a share of 0.5 become 0.125, 0.375 and 0.5. This relies on Follow having run
        // already and left the third slot free.
        vertex.weights *= 1 - share;
        vertex.weights.z = share;
    }
}

Part Trunk(const Breed& breed, const Skeleton& skeleton, const Clay& clay) {
    const Mesh mesh = clay.Surface(kCell, Budget(1300, breed.body));
    Part part(mesh, skeleton.bound[skeleton.trunk], PaintCoat(breed.body.coat, breed.colours, mesh));
    FollowSpine(part, breed, skeleton);
    return part;
}

/// A band that dips from the nape to the breast, where a golden tag hangs from it.
Part Collar(const Breed& breed, const Skeleton& skeleton, const Clay& trunk) {
    constexpr int kLinks = 24;
    constexpr float kTagRadius = 0.052f;
    const glm::vec3 centre(0, breed.body.chest * 0.52f, breed.body.length / 2 + 0.03f);
    // Casts a ray from one unit outside back toward the neck, so that the band lies on the outer
    // surface, the breed's own shapes included. Link 0 faces forward and is tilted down to the
    // breast, and link 12 lies opposite at the nape.
    const auto link = [&](int i) {
        const glm::vec3 outward =
            EulerDegrees({24, 0, 0}) * EulerDegrees({0, 360.0f * i / kLinks, 0}) * glm::vec3(0, 0, 1);
        return trunk.Hit(centre + outward, -outward);
    };
    Clay clay;
    // The last link ends at link(24), a full turn from link(0), which closes the ring.
    for (int i = 0; i < kLinks; ++i) clay.Add({link(i), link(i + 1), glm::vec2(0.03f), glm::vec3(1), 0.002f});
    const glm::vec3 tag = link(0) + glm::vec3(0, -0.055f, 0.045f);
    clay.Add(Lump::Ellipsoid(tag, {kTagRadius, kTagRadius, 0.03f}, 0.004f));

    const auto paint = [tag, band = *breed.collar, gold = glm::vec3(ParseColor("sun"))](glm::vec3 point) {
        const float shine = Coverage(glm::distance(glm::vec2(point - tag), {0.016f, 0.014f}) - 0.011f, kCrisp);
        const float isTag = Coverage(glm::distance(point, tag) - kTagRadius - 0.004f, kCrisp);
        return glm::mix(band, glm::mix(gold, glm::vec3(1), shine), isTag);
    };
    Mesh mesh = clay.Surface(kFineCell, 520);
    // With the normals of the fur beneath it, the band gets no outline to scratch through that fur.
    for (Vertex& vertex : mesh.vertices) {
        // The trunk clay is asked in its own space, so this has to happen before the Part is made
        // with its placing matrix. Vertices of the tag keep their own normals and with them their
        // round look.
        if (glm::distance(vertex.position, tag) > kTagRadius) vertex.normal = trunk.Normal(vertex.position);
    }
    Part part(mesh, skeleton.bound[skeleton.trunk], paint);
    FollowSpine(part, breed, skeleton);
    return part;
}

/// Toes above and pads below, for a paw of the given radii whose centre is over the origin.
glm::vec3 PaintPaw(glm::vec3 colour, glm::vec3 point, glm::vec3 paw, glm::vec3 padColour) {
    // Folding x draws both halves of the paw at once, and dividing by the paw's radius lets the
    // pads scale with it.
    const glm::vec2 sole = glm::vec2(std::abs(point.x), point.z) / paw.x;
    if (point.y < 0.028f) {
        // The smallest distance joins the shapes: one large pad, a middle toe and a side toe that
        // the fold doubles. These distances are in paw radii, hence a softer edge value than
        // kCrisp.
        const float pads =
            std::min({EllipseDistance(sole - glm::vec2(0, -0.15f), {0.42f, 0.36f}),
                      glm::distance(sole, {0, 0.56f}) - 0.18f, glm::distance(sole, {0.44f, 0.38f}) - 0.17f});
        return glm::mix(colour, padColour, Coverage(pads, 0.04f));
    }
    // The largest distance keeps only what meets all three limits: a thin line at 0.3 of the
    // radius, below a height of 0.09, on the front of the paw. The fold makes it two lines, which
    // part three toes.
    const float toe = std::max({std::abs(sole.x - 0.3f) * paw.x - 0.005f, point.y - 0.09f, paw.z * 0.5f - point.z});
    return glm::mix(colour, colour * glm::vec3(0.62f, 0.52f, 0.5f), Coverage(toe, kCrisp));
}

/// About the floor under the ankle.
Part Leg(const Breed& breed, const Skeleton& skeleton, const Skeleton::Leg& leg) {
    constexpr float kAnkle = Skeleton::kAnkleHeight;
    const Breed::Legs& legs = breed.legs;
    const glm::vec3 hip = skeleton.Position(leg.hip);
    const glm::vec3 paw(legs.radius + 0.016f, 0.066f, legs.radius + 0.04f);
    // The paw reaches 0.002 below the floor, as its centre is that much lower than its half
    // height.
    const glm::vec3 pawCentre(0, paw.y - 0.002f, 0.028f);
    Clay clay;
    clay.Add({{0, hip.y, 0}, {0, kAnkle + 0.03f, 0}, glm::vec2(1.22f, 0.96f) * legs.radius});
    if (!leg.isFore) clay.Add(Lump::Ellipsoid({0, hip.y, 0}, glm::vec3(0.85f, 1.05f, 1.08f) * legs.haunch, 0.06f));
    clay.Add(Lump::Ellipsoid(pawCentre, paw, 0.03f));
    clay.Add(legs.shapes);

    const Mesh mesh = clay.Surface(kFineCell, Budget(520, legs));
    const Painter coat = PaintCoat(legs.coat, breed.colours, mesh, leg.hip);
    Part part(mesh, MovedTo({hip.x, 0, hip.z}), [=, pads = breed.colours.at("pads")](glm::vec3 point) {
        // The paw's centre lies forward of the ankle, so the point is shifted back to suit
        // PaintPaw, while the coat gets it unshifted.
        return PaintPaw(coat(point), point - glm::vec3(0, 0, pawCentre.z), paw, pads);
    });
    const float cuff = kAnkle + 0.085f;
    part.Follow({leg.hip, leg.shin, leg.paw}, [&](glm::vec3 point) {
        // Runs from 0 at the hip to 1 at the cuff, then on to 2 just above the ankle, below which
        // the paw moves as one stiff piece. The hip must be higher than the cuff, or the division
        // fails.
        return glm::clamp((hip.y - point.y) / (hip.y - cuff), 0.0f, 1.0f) + 1 -
               glm::smoothstep(kAnkle + 0.01f, cuff, point.y);
    });
    return part;
}

/// The ear grows along y from its root, and opens toward z.
Part Ear(const Breed& breed, const Skeleton& skeleton, const Skeleton::Side& side) {
    const Breed::Ears& ears = breed.ears;
    const glm::vec3 tip(0, ears.length, 0);
    const glm::vec3 flat(1, 1, ears.thickness);
    // The power keeps the ear wide for longer: halfway up, the radius has gone only about 39% of
    // the way to that of the tip.
    const auto radius = [&](float along) { return glm::mix(ears.radii.x, ears.radii.y, std::pow(along, 1.35f)); };
    Clay clay;
    // A step of 0.125 is exact in floating point, so there are exactly eight pieces and the last
    // ends at the tip.
    for (float along = 0; along < 1; along += 0.125f) {
        const float next = along + 0.125f;
        clay.Add({tip * along, tip * next, {radius(along), radius(next)}, flat, 0.0005f});
    }
    clay.Add(ears.shapes);

    const Lump opening{tip * 0.25f, tip * 0.86f, {ears.radii.x * 0.6f, ears.radii.y * 0.45f}};
    if (!ears.isFloppy) {
        const float depth = ears.radii.x * ears.thickness;
        clay.Add({opening.from + glm::vec3(0, 0, depth * 1.2f),
                  opening.to + glm::vec3(0, 0, depth * 0.65f),
                  opening.radii,
                  {1, 1, 0.5f},
                  0.025f,
                  true});
    }

    const Mesh mesh = clay.Surface(kFineCell, Budget(520, ears));
    const Painter coat = PaintCoat(ears.coat, breed.colours, mesh);
    const auto lined = [=, lining = breed.colours.at("lining")](glm::vec3 point) {
        // Dropping z makes the lining follow the outline of the opening however deep the surface
        // lies there, and the back of the ear keeps its coat.
        const float inside = point.z > 0 ? Coverage(opening.Distance({point.x, point.y, 0}), 0.007f) : 0;
        return glm::mix(coat(point), lining, inside);
    };
    Part part(mesh, skeleton.bound[side.ear], ears.isFloppy ? coat : Painter(lined));
    part.Follow({side.ear, side.earTip}, [&](glm::vec3 point) { return point.y / ears.length; });
    return part;
}

/// The tail's points with their radii, the corners rounded off.
std::vector<glm::vec4> TailCurve(const Breed::Tail& tail) {
    std::vector<glm::vec4> curve;
    for (size_t i = 0; i < tail.path.size(); ++i) curve.emplace_back(tail.path[i], tail.radii[i]);
    // Each round cuts every corner at a quarter and three quarters of its segments, keeps both
    // ends and doubles the points: 4 become 8, then 16. Radii are blended along with the
    // positions.
    for (int round = 0; round < 2; ++round) {
        std::vector<glm::vec4> rounder{curve.front()};
        for (size_t i = 1; i < curve.size(); ++i) {
            rounder.push_back(glm::mix(curve[i - 1], curve[i], 0.25f));
            rounder.push_back(glm::mix(curve[i - 1], curve[i], 0.75f));
        }
        rounder.push_back(curve.back());
        curve = rounder;
    }
    return curve;
}

Part Tail(const Breed& breed, const Skeleton& skeleton) {
    const std::vector<glm::vec4> curve = TailCurve(breed.tail);
    Clay clay;
    for (size_t i = 1; i < curve.size(); ++i) {
        clay.Add({curve[i - 1], curve[i], {curve[i - 1].w, curve[i].w}, glm::vec3(1), 0.002f});
    }
    clay.Add(breed.tail.shapes);

    const Mesh mesh = clay.Surface(kFineCell, Budget(600, breed.tail));
    Part part(mesh, skeleton.bound[skeleton.tail[0]], PaintCoat(breed.tail.coat, breed.colours, mesh));
    part.Follow({skeleton.tail.begin(), skeleton.tail.end()}, [&](glm::vec3 point) {
        // The place along the curve, averaged over the nearest points so that a thick tail bends without creases.
        glm::dvec2 sum(0);
        // Doubles are needed because the weights fall off fast: at a distance of 2 the weight is
        // about e^-120, which a float would round to zero, leaving zero divided by zero.
        for (size_t i = 0; i < curve.size(); ++i) {
            sum += glm::dvec2(i, 1) * std::exp(-60.0 * glm::distance(point, glm::vec3(curve[i])));
        }
        // Scales the place to the segments of the path, and the half puts whole numbers at their
        // middles. Four path points give values from about -0.5 to 2.5.
        return float(sum.x / sum.y / (curve.size() - 1) * (breed.tail.path.size() - 1) - 0.5);
    });
    return part;
}

}  // namespace

std::vector<Part> SculptBody(const Breed& breed, const Skeleton& skeleton) {
    const Clay trunk = TrunkClay(breed, skeleton);
    std::vector<Part> parts{Trunk(breed, skeleton, trunk), Tail(breed, skeleton)};
    // Collar reads the colour without checking that there is one, so it may only be called behind
    // this test.
    if (breed.collar) parts.push_back(Collar(breed, skeleton, trunk));
    for (const Skeleton::Leg& leg : skeleton.legs) parts.push_back(Leg(breed, skeleton, leg));
    for (const Skeleton::Side& side : skeleton.sides) parts.push_back(Ear(breed, skeleton, side));
    return parts;
}

}  // namespace fluffin::bake
