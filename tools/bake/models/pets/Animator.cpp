#include "bake/models/pets/Animator.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace fluffin::bake {
namespace {

using enum Control;

constexpr float kFramesPerSecond = 30;
/// Seconds by which ears and tail trail.
constexpr float kLag = 0.08f;
/// The scale of a feature that is out of sight; zero would leave it without normals.
constexpr float kVanished = 0.0002f;
/// The height of the spine for which the clips' distances are written.
constexpr float kUsualHeight = 0.47f;
const glm::quat kUnturned(1, 0, 0, 0);
const glm::vec3 kDown(0, -1, 0);

struct Gait {
    /// The share of a period for which a paw is on the floor.
    float planted;
    /// How high a paw swings, and by how many degrees its toes curl under as it leaves the floor.
    float lift, curl;
    /// When each paw lands, in shares of a period: fore left, fore right, hind left, hind right.
    std::array<float, 4> phases;
};

/// Each paw in the air for two fifths of the stride, hind before fore on each side.
constexpr Gait kWalk{0.6f, 0.13f, 30, {0.25f, 0.75f, 0, 0.5f}};
constexpr Gait kTrot{0.5f, 0.085f, 50, {0, 0.5f, 0.5f, 0}};
/// The hind paws push off, the fore paws land and leave, and then every paw is in the air.
constexpr Gait kGallop{0.24f, 0.15f, 80, {0.42f, 0.52f, 0, 0.1f}};

const Gait& GaitOf(Motion::Gait gait) {
    switch (gait) {
    case Motion::Gait::eWalk:
        return kWalk;
    case Motion::Gait::eTrot:
        return kTrot;
    case Motion::Gait::eGallop:
        break;
    }
    return kGallop;
}

/// A place and a turn.
struct Frame {
    glm::vec3 position{0};
    glm::quat rotation = kUnturned;

    glm::vec3 operator*(glm::vec3 point) const { return position + rotation * point; }
    Frame operator*(const Frame& child) const { return {*this * child.position, rotation * child.rotation}; }
    Frame Inverse() const { return {glm::inverse(rotation) * -position, glm::inverse(rotation)}; }
};

/// The spine at one moment. `stance` is where the pet stands; the others are within it.
struct Spine {
    Frame stance, waist, trunk, chest, head;
};

glm::quat Partly(glm::quat rotation, float share) {
    return glm::slerp(kUnturned, rotation, share);
}

float Saturated(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

glm::vec3 SafeNormal(glm::vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-4f ? vector / length : glm::vec3(0);
}

class Animator {
public:
    Animator(const Model& model, const Breed& breed, const Skeleton& skeleton, const Motion& motion)
        : m_Model(model), m_Rest(model.RestPose()), m_Breed(breed), m_Bones(skeleton), m_Motion(motion) {
        for (const Skeleton::Side& side : skeleton.sides) m_Chains.push_back(EarChain(side));
        m_Chains.push_back(TailChain());
    }

    Pose PoseAt(float time) {
        m_Time = time;
        m_Pose = m_Rest;
        m_Posture = m_Motion.PostureAt(time);
        m_Spine = SpineAt(time);
        const Spine before = SpineAt(time - kLag);
        PoseSpine();
        for (size_t i = 0; i < m_Bones.legs.size(); ++i) PoseLeg(i);
        PoseTail(before);
        PoseMouth();
        for (const Skeleton::Side& side : m_Bones.sides) {
            PoseEar(side, before);
            PoseEye(side);
        }
        for (const Chain& chain : m_Chains) KeepOffFloor(chain);
        return m_Pose;
    }

private:
    /// A point of an ear or a tail, in the space of the bone that carries it, and how far the skin reaches past it.
    struct Sample {
        int bone;
        glm::vec3 point;
        float radius;
    };

    /// Bones from the root out, and points along them.
    struct Chain {
        std::vector<int> bones;
        std::vector<Sample> samples;
    };

    glm::vec3 InBone(int bone, glm::vec3 point) const {
        return glm::inverse(m_Bones.bound[bone]) * glm::vec4(point, 1);
    }

    Chain EarChain(const Skeleton::Side& side) const {
        const Breed::Ears& ears = m_Breed.ears;
        Chain chain{{side.ear, side.earTip}};
        for (float along = 0.2f; along <= 1; along += 0.2f) {
            // A hanging ear meets the floor with its edge.
            const float radius = glm::mix(ears.radii.x, ears.radii.y, along);
            const glm::vec3 point(0, ears.length * std::min(along, 0.5f), 0);
            chain.samples.push_back({side.ear, point, radius});
            if (along > 0.5f) chain.samples.back() = {side.earTip, {0, ears.length * (along - 0.5f), 0}, radius};
        }
        for (const Lump& lump : ears.shapes) {
            const glm::vec3 centre = (lump.from + lump.to) / 2.0f * glm::vec3(side.side, 1, 1);
            const bool isTip = centre.y > ears.length / 2;
            const glm::vec3 point = centre - glm::vec3(0, isTip ? ears.length / 2 : 0, 0);
            chain.samples.push_back({isTip ? side.earTip : side.ear, point, Extent(lump)});
        }
        return chain;
    }

    /// How far a lump reaches from its middle.
    static float Extent(const Lump& lump) {
        const glm::vec3& size = lump.stretch;
        return std::max({size.x, size.y, size.z}) * std::max(lump.radii.x, lump.radii.y) +
               glm::distance(lump.from, lump.to) / 2;
    }

    Chain TailChain() const {
        const Breed::Tail& tail = m_Breed.tail;
        Chain chain{{m_Bones.tail.begin(), m_Bones.tail.end()}};
        const glm::vec3 dock = m_Bones.Position(m_Bones.tail.front());
        for (size_t i = 1; i < tail.path.size(); ++i) {
            const int bone = m_Bones.tail[std::min<size_t>(i - 1, m_Bones.tail.size() - 1)];
            chain.samples.push_back({bone, InBone(bone, dock + tail.path[i]), tail.radii[i]});
        }
        for (const Lump& lump : tail.shapes) {
            const int bone = m_Bones.tail.back();
            chain.samples.push_back({bone, InBone(bone, dock + (lump.from + lump.to) / 2.0f), Extent(lump)});
        }
        return chain;
    }

    /// Ears and tail lie on the floor rather than sink into it: each bone from the root out lifts what it carries.
    void KeepOffFloor(const Chain& chain) {
        constexpr int kTries = 4;
        for (size_t link = 0; link < chain.bones.size(); ++link) {
            const int bone = chain.bones[link];
            for (int attempt = 0; attempt < kTries; ++attempt) {
                const std::vector<glm::mat4> placed = m_Model.Matrices(m_Pose);
                const glm::vec3 root = placed[bone][3];
                float depth = 0;
                glm::vec3 lowest(0);
                for (const Sample& sample : chain.samples) {
                    if (std::find(chain.bones.begin() + link, chain.bones.end(), sample.bone) == chain.bones.end()) {
                        continue;
                    }
                    const glm::vec3 point = placed[sample.bone] * glm::vec4(sample.point, 1);
                    if (point.y - sample.radius < depth) {
                        depth = point.y - sample.radius;
                        lowest = point;
                    }
                }
                const glm::vec3 reach = lowest - root;
                const float length = glm::length(reach);
                if (depth >= 0 || length < 1e-4f) break;
                const glm::vec3 middle = placed[m_Bones.trunk][3];
                const glm::vec3 away = glm::vec3(root.x - middle.x, 0, root.z - middle.z);
                // Straight up, unless it hangs straight down: then it swings up to the side, as on a pillow.
                glm::vec3 axis = glm::cross(reach, -kDown);
                if (glm::length(axis) < 0.05f * length) axis = glm::cross(reach, SafeNormal(away));
                if (glm::length(axis) < 1e-4f) break;
                const float lift = std::asin(Saturated(-depth / length));
                const glm::quat parent = glm::quat_cast(glm::mat3(placed[m_Model.nodes[bone].parent]));
                const glm::quat turn = glm::angleAxis(lift, glm::normalize(axis));
                m_Pose[bone].rotation = glm::inverse(parent) * turn * parent * m_Pose[bone].rotation;
            }
        }
    }

    glm::vec3 Offset(int from, int to) const { return m_Bones.Position(to) - m_Bones.Position(from); }

    /// A sine of about `hertz` that fits the clip a whole number of times.
    float Beat(float hertz, float phase = 0) const {
        const float cycles = std::max(1.0f, std::round(hertz * m_Motion.span));
        return std::sin((m_Time / m_Motion.span * cycles + phase) * glm::two_pi<float>());
    }

    Frame Stance(const Posture& posture) const {
        const glm::quat turn = EulerDegrees({0, posture[eTurn].x, 0});
        return {glm::vec3(posture[eAt]) + m_Motion.pivot - turn * m_Motion.pivot, turn};
    }

    Spine Bend(const Posture& posture) const {
        const Breed::Body& body = m_Breed.body;
        // A drop of 1 lays that end on the floor. Short legs must stretch further to raise the chest visibly.
        const float clearance = body.height - body.chest;
        const float fore =
            posture[eDrop].x * (posture[eDrop].x > 0 ? clearance : std::max(0.25f, 1.2f - 4.5f * clearance));
        const float hind = posture[eDrop].y * (body.height - body.hips);
        const float pitch = std::asin(glm::clamp((fore - hind) / body.length, -0.75f, 0.75f));
        const glm::vec3 shift(0, -hind, body.length * (1 - std::cos(pitch)));
        const glm::quat halfBend = EulerDegrees(posture[eSpine] / 2.0f);

        Spine spine{Stance(posture)};
        spine.waist = {m_Bones.Position(m_Bones.waist) + shift + glm::vec3(posture[eBody]),
                       EulerDegrees(glm::vec3(posture[eLean]) + glm::vec3(glm::degrees(pitch), 0, 0))};
        spine.trunk = spine.waist * Frame{Offset(m_Bones.waist, m_Bones.trunk), halfBend};
        spine.chest = spine.trunk * Frame{Offset(m_Bones.trunk, m_Bones.chest), halfBend};
        const float sunk = std::max(0.0f, body.chest - spine.chest.position.y - spine.stance.position.y);
        for (Frame* frame : {&spine.waist, &spine.trunk, &spine.chest}) frame->position.y += sunk;

        const glm::vec3 nape = Offset(m_Bones.chest, m_Bones.neck) + glm::vec3(posture[eNeck]);
        spine.head = {spine.chest * nape + kDown * posture[eSquash].x * 0.4f, EulerDegrees(posture[eHead])};
        // A sitting pet holds its chin clear of its raised chest.
        spine.head.position.y -= 0.085f * std::min(pitch, 0.0f);
        const glm::vec3 centre = spine.head * (m_Breed.head.at - m_Bones.Position(m_Bones.neck));
        const float radius = glm::length(m_Breed.head.skull * (glm::inverse(spine.head.rotation) * kDown)) + 0.02f;
        spine.head.position.y += std::max(0.0f, radius - centre.y - spine.stance.position.y);
        return spine;
    }

    /// The head nods toward the mouth's place; what is then left is shared by neck, body and paws.
    Spine SpineAt(float time) const {
        Posture posture = m_Motion.PostureAt(time);
        const glm::vec4 reach = m_Motion.ReachAt(time);
        const auto missing = [&] {
            const glm::vec3 mouth = Bend(posture).head * Offset(m_Bones.neck, m_Bones.throat);
            return (glm::vec3(reach) - glm::vec3(posture[eAt]) - mouth) * reach.w;
        };
        posture[eHead].x -= glm::clamp(missing().y * 70, -12.0f, 12.0f);
        const glm::vec3 left = missing();
        const float leaned = glm::clamp(left.z, -0.08f, 0.08f);
        posture[eBody].z += leaned;

        Spine spine = Bend(posture);
        spine.head.position += glm::vec3(left.x, left.y, 0);
        spine.stance.position = spine.stance * glm::vec3(0, 0, left.z - leaned);
        return spine;
    }

    void Set(int bone, const Frame& local) { m_Pose[bone] = {local.position, local.rotation}; }

    void PoseSpine() {
        Set(m_Bones.waist, m_Spine.stance * m_Spine.waist);
        Set(m_Bones.trunk, m_Spine.waist.Inverse() * m_Spine.trunk);
        Set(m_Bones.chest, m_Spine.trunk.Inverse() * m_Spine.chest);
        const float squash = m_Posture[eSquash].x;
        m_Pose[m_Bones.belly].scale = {1 + 2 * squash, 1 + squash, 1};

        // The neck takes half of the head's turn, and is placed so that the head ends up where it should.
        const Frame head = m_Spine.chest.Inverse() * m_Spine.head;
        const glm::quat half = Partly(head.rotation, 0.5f);
        const glm::vec3 stem = Offset(m_Bones.neck, m_Bones.face);
        Set(m_Bones.neck, {head * stem - half * stem, half});
        m_Pose[m_Bones.face].rotation = half;
        // The game turns all three bones of the neck, and counts on each clip to put them back.
        m_Pose[m_Bones.neck2].rotation = EulerDegrees({0.1f, 0, 0});
    }

    /// Where the pet stands on a floor that the game may be moving it over.
    Frame Travelled(float time) const {
        const Motion::Steps& steps = *m_Motion.steps;
        const Frame moved{{0, 0, steps.speed * time}, EulerDegrees({0, steps.spin * time, 0})};
        return moved * Stance(m_Motion.PostureAt(time));
    }

    /// How far stepping takes a paw from `home`, and in w how it tips.
    glm::vec4 Step(size_t leg, glm::vec3 home) const {
        if (!m_Motion.steps) return glm::vec4(0);
        const Motion::Steps& steps = *m_Motion.steps;
        const Gait& gait = GaitOf(steps.gait);
        const float phase = glm::fract(m_Time / steps.period - gait.phases[leg]);
        const float landed = m_Time - phase * steps.period;
        const float stay = gait.planted * steps.period;
        const auto drift = [&](float landing, float time) {
            return (Travelled(time).Inverse() * (Travelled(landing + stay / 2) * home) - home) * glm::vec3(1, 0, 1);
        };

        glm::vec4 step(drift(landed, m_Time), 0);
        if (phase > gait.planted) {
            const float swing = (phase - gait.planted) / (1 - gait.planted);
            const glm::vec3 from = drift(landed, landed + stay);
            const glm::vec3 to = drift(landed + steps.period, landed + steps.period);
            const float arc = std::sin(swing * glm::pi<float>()) * Saturated(glm::distance(from, to) / 0.1f);
            step = {glm::mix(from, to, glm::smoothstep(0.0f, 1.0f, swing)) - kDown * arc * gait.lift * Size(),
                    arc * glm::mix(gait.curl, -gait.curl / 3, swing)};
        }
        const bool isEndless = steps.speed != 0 || steps.spin != 0;
        const float begun = glm::smoothstep(0.0f, 0.08f, std::min(m_Time - steps.from, m_Motion.span - m_Time));
        return step * (isEndless ? 1 : begun) * (1 - glm::smoothstep(0.0f, 0.08f, m_Posture[eAt].y));
    }

    float Size() const { return glm::mix(1.0f, m_Breed.body.height / kUsualHeight, 0.7f); }

    void PoseLeg(size_t index) {
        const Skeleton::Leg& leg = m_Bones.legs[index];
        const int girdle = leg.isFore ? m_Bones.chest : m_Bones.waist;
        const Frame& parent = leg.isFore ? m_Spine.chest : m_Spine.waist;
        const float carried = Saturated(m_Posture[eCarry][leg.isFore ? 0 : 1]);
        const glm::vec4 moved = m_Posture[Control(size_t(eForeLeft) + index)] +
                                m_Posture[leg.isFore ? eFore : eHind] * glm::vec4(leg.side, 1, 1, 1);
        const glm::vec3 offset = glm::vec3(moved) * glm::vec3(1, Size(), leg.isFore ? Size() : 1);
        const glm::vec3 home = m_Bones.Position(leg.paw);
        const glm::vec4 step = Step(index, home) * (1 - carried);

        // Off the floor, short legs grow a little, or the body would swallow them.
        const glm::vec3 held = Offset(girdle, leg.paw) + offset + kDown * std::max(0.0f, 1 - Size()) * 0.3f;
        glm::vec3 ankle = glm::mix(home + offset, parent * held, carried) + glm::vec3(step);
        ankle.y = std::max(ankle.y, Skeleton::kAnkleHeight - m_Spine.stance.position.y);
        const float splay = leg.isFore ? 0 : leg.side * m_Posture[eSplay].x;
        const glm::vec3 hip = Offset(girdle, leg.hip) + glm::vec3(splay * 0.065f, 0, 0);
        const glm::vec3 reach = parent.Inverse() * ankle - hip;
        const glm::quat swing(kDown, glm::normalize(reach));
        const glm::quat sole = Partly(parent.rotation, carried) * EulerDegrees({moved.w + step.w, splay * 24, 0});
        Set(leg.hip, {hip, swing});
        m_Pose[leg.shin].translation = kDown * glm::length(reach);
        m_Pose[leg.paw].rotation = glm::inverse(parent.rotation * swing) * sole;
    }

    /// Where a bone was a moment ago, as seen from where it is now.
    Frame Trail(Frame Spine::*bone, const Spine& before) const {
        return (m_Spine.stance * m_Spine.*bone).Inverse() * before.stance * before.*bone;
    }

    void PoseTail(const Spine& before) {
        const Frame trail = Trail(&Spine::waist, before);
        const glm::vec3 forward = m_Spine.waist.rotation * glm::vec3(0, 0, 1);
        // The tail stays up, and so off the floor, when the pet sits or rears.
        const float reared = glm::degrees(std::asin(Saturated(forward.y)));
        const float bounce = glm::clamp(trail.position.y * 90, -12.0f, 12.0f);
        const float hertz = m_Breed.isCat ? 0.8f : 3;
        const float sweep = m_Posture[eWag].x * (m_Breed.isCat ? 17 : 19);
        const std::array lowering{0.6f, 0.25f, 0.15f};
        for (size_t i = 0; i < m_Bones.tail.size(); ++i) {
            const float pitch = (i == 0 ? reared * 0.75f : 0) - m_Posture[eTail].x * lowering[i] + bounce;
            const float aside = sweep * Beat(hertz, -0.14f * i) + m_Posture[eTail].y / 2;
            m_Pose[m_Bones.tail[i]].rotation =
                Partly(trail.rotation, 0.35f) * EulerDegrees({pitch, -aside * 0.6f, -aside * 0.8f});
        }
    }

    void PoseEar(const Skeleton::Side& side, const Spine& before) {
        const bool isFloppy = m_Breed.ears.isFloppy;
        const Frame trail = Trail(&Spine::head, before);
        const glm::vec2 mood = m_Posture[eEars] + glm::vec4(0, side.side > 0 ? m_Posture[eFlick].x : 0, 0, 0);
        // A hanging ear flies up as the head falls; a standing one is pressed down as it rises.
        const float flap = isFloppy ? glm::clamp(trail.position.y * 260, -6.0f, 45.0f)
                                    : glm::clamp(trail.position.y * 70, -14.0f, 8.0f);
        const glm::vec3 angles = isFloppy ? glm::vec3(mood.x, 0, side.side * (flap - mood.y * 0.15f))
                                          : glm::vec3(-mood.x * 0.7f, 0, side.side * (flap - mood.y * 0.7f));
        glm::quat turn = Partly(trail.rotation, isFloppy ? 0.5f : 0.25f) * EulerDegrees(angles);
        if (isFloppy) turn = Partly(Hanging(side.side), 0.5f) * turn;

        const glm::quat rest = m_Rest[side.ear].rotation;
        m_Pose[side.ear].rotation = turn * rest;
        m_Pose[side.earTip].rotation = glm::inverse(rest) * Partly(turn, 0.55f) * rest;
    }

    /// The turn by which an ear's weight pulls it down, though never into the head.
    glm::quat Hanging(float side) const {
        const glm::vec3 down = glm::inverse(m_Spine.head.rotation) * kDown;
        return EulerDegrees({-55 * down.z, 0, side * std::max(55 * down.x * side, -6.0f)});
    }

    void PoseEye(const Skeleton::Side& side) {
        const auto snapped = [](float value) { return glm::smoothstep(0.3f, 0.7f, value); };
        const float shut = snapped(m_Posture[eShut].x);
        const float smile = snapped(m_Posture[eSmile].x + (side.side > 0 ? m_Posture[eWink].x : 0)) * (1 - shut);
        const float closed = std::max(shut, smile);
        const float open = std::max((1 - closed) * (1 - 0.88f * Saturated(m_Posture[eBlink].x)), kVanished);
        m_Pose[side.eye].scale = {1, open, open};

        const auto show = [&](int bone, bool isShown, float depth) {
            if (isShown) m_Pose[bone].translation += m_Rest[bone].rotation * glm::vec3(0, 0, depth);
        };
        show(side.smile, closed > 0.6f && smile > shut, Skeleton::kLashDepth);
        show(side.shut, closed > 0.6f && smile <= shut, Skeleton::kLashDepth);
        show(side.lid, closed <= 0.6f && m_Posture[eLids].x > 0.4f, Skeleton::kLidDepth);
    }

    void PoseMouth() {
        const float pant = m_Breed.isCat ? 0 : Saturated(m_Posture[ePant].x);
        const float open = std::min(m_Posture[eJaw].x + pant * (1.1f + 0.08f * Beat(2.5f)), 1.25f);
        const float gape = open < 0.08f ? kVanished : open;
        m_Pose[m_Bones.jaw].scale = {open < 0.08f ? kVanished : glm::mix(0.7f, 1.0f, open), gape, gape};
        const float out = Saturated(pant * 1.4f) + m_Posture[eTongue].x * 1.5f;
        m_Pose[m_Bones.tongue].scale = glm::vec3(glm::clamp(out, kVanished, 1.5f));
        // Shrinking alone would leave the drip's outline on the muzzle.
        const float drip = m_Posture[eDrip].x;
        m_Pose[m_Bones.drip].scale = glm::vec3(std::max(drip, kVanished));
        m_Pose[m_Bones.drip].translation.z -= 0.05f * (1 - glm::smoothstep(0.0f, 0.3f, drip));
    }

    const Model& m_Model;
    const Pose m_Rest;
    std::vector<Chain> m_Chains;
    const Breed& m_Breed;
    const Skeleton& m_Bones;
    const Motion& m_Motion;
    float m_Time = 0;
    Posture m_Posture;
    Spine m_Spine;
    Pose m_Pose;
};

}  // namespace

void Animate(Model& model, const Breed& breed, const Skeleton& skeleton, const Motion& motion) {
    Animator animator(model, breed, skeleton, motion);
    const int frames = std::ceil(motion.length * kFramesPerSecond);
    std::vector<Pose> poses;
    for (int frame = 0; frame <= frames; ++frame) poses.push_back(animator.PoseAt(motion.length * frame / frames));
    model.AddClip(motion.name, motion.length, motion.isLoop, poses);
}

}  // namespace fluffin::bake
