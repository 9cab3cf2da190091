/*
 * Loads the baked model of each breed and checks its skeleton, skins, clips, gait and posture. A
 * puppet samples a clip's channels at a moment and chains the bones' matrices up to the top node;
 * the checks read heights, positions and directions off those matrices. One parameterised test
 * takes a breed, goes through its clips, then measures the walk and the run by following each paw
 * over the floor. Gait lengths are divided by the leg or the stride, so one set of limits serves
 * breeds of different sizes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "frame/consts/Actions.h"
#include "frame/consts/Pets.h"
#include "platform/core/Math.h"
#include "platform/core/Resources.h"
#include "platform/models/ModelData.h"

namespace fluffin {
namespace {

constexpr float kCrossFade = 0.3f;
/// The ankle's height over the sole, and how far the sole reaches before and behind it.
constexpr float kAnkleHeight = 0.075f;
constexpr float kSoleReach = 0.05f;
// The clips that must be marked as looping. The check works both ways: a looping clip that is not
// listed here fails too, and the names have to match to the letter.
const std::set<std::string> kLoops = {"Idle_Stand_N", "Idle_Stand_B", "Idle_Sit_N", "Idle_Sit_B",
                                      "Idle_down",    "Idle_Lie",     "Sleep",      "Walk_Loop",
                                      "Run_Loop",     "Circle_L",     "Circle_R",   "Festive_Loop"};
const std::set<std::string> kEndReversed = {"Turn", "Turn_L", "Turn_R", "Turn_L_out", "Turn_R_out"};

// Mixes the two keys around `time` in a straight line. With keys at 0, 0.5 and 1 and a time of
// 0.6, `next` is 2 and `share` is 0.2. The times have to ascend and the first must not be later
// than `time`, since key `next - 1` is read.
glm::vec4 ValueAt(const ModelData::Channel& channel, float time) {
    const std::vector<float>& times = *channel.times;
    // The first key later than `time`. From the last key on there is none, so the last value
    // holds.
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == times.size()) return channel.Value(times.size() - 1);
    const float share = (time - times[next - 1]) / (times[next] - times[next - 1]);
    return glm::mix(channel.Value(next - 1), channel.Value(next), share);
}

/// A baked breed whose bones can be asked where they are.
class Puppet {
public:
    explicit Puppet(int breed) : m_Model(ModelData::Load(Consts::PETS_PATH_ARRAY[breed][0])) {}

    const ModelData& Model() const { return *m_Model; }

    // Throws for an unknown name, because a negative index would pass for the top in Placement and
    // quietly give the identity.
    int Node(std::string_view name) const {
        const auto node = std::ranges::find(m_Model->nodes, name, &ModelData::Node::name);
        if (node == m_Model->nodes.end()) throw std::out_of_range(fmt::format("no node {}", name));
        return node - m_Model->nodes.begin();
    }

    /// -1 for the top.
    int Parent(int node) const {
        for (int parent = 0; parent < std::ssize(m_Model->nodes); ++parent) {
            if (std::ranges::count(m_Model->nodes[parent].children, node)) return parent;
        }
        return -1;
    }

    const ModelData::Clip& Clip(std::string_view name) const {
        return m_Model->clips.at(std::ranges::find(m_Model->clips, name, &ModelData::Clip::name) -
                                 m_Model->clips.begin());
    }

    Mat4 Placement(int node, const ModelData::Clip& clip, float time) const {
        if (node < 0) return Mat4(1);
        // Properties that the clip does not animate keep their rest value. Only rotation and
        // translation go into the matrix, and the parent's stands on the left, so the result is in
        // the model's space.
        ModelData::Pose pose = m_Model->nodes[node].rest;
        for (const ModelData::Channel& channel : clip.channels) {
            if (channel.node == node) pose[channel.property] = ValueAt(channel, time);
        }
        // A mix of two different quaternions by components comes out shorter than they are, so it
        // is normalised before it becomes a matrix. The channel holds x, y, z, w, while the
        // constructor takes w first.
        const glm::vec4 q = glm::normalize(pose[ModelData::eRotation]);
        return glm::translate(Placement(Parent(node), clip, time), Vec3(pose[ModelData::eTranslation])) *
               glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
    }

    Vec3 Position(std::string_view node, std::string_view clip, float time) const {
        return Placement(Node(node), Clip(clip), time)[3];
    }

    /// The lowest of a paw's heel, middle and toes.
    Vec3 Sole(std::string_view paw, std::string_view clip, float time) const {
        const Mat4 placed = Placement(Node(paw), Clip(clip), time);
        Vec3 lowest(0, 1, 0);
        for (float along : {-kSoleReach, 0.0f, kSoleReach}) {
            const Vec3 point = placed * glm::vec4(0, -kAnkleHeight, along, 1);
            if (point.y < lowest.y) lowest = point;
        }
        return lowest;
    }

private:
    std::shared_ptr<const ModelData> m_Model;
};

void ExpectBonesAndSkins(const Puppet& pet, int breed) {
    int parent = pet.Model().root;
    // Each bone must hang directly from the one before it, the first from the root: `parent` moves
    // down the chain with the loop.
    for (const char* bone :
         {Consts::PETS_PATH[breed], "waist", "trunk", "mune", "neck", "neck_2", "face", "mouth", "nodo"}) {
        EXPECT_EQ(pet.Parent(pet.Node(bone)), parent) << bone;
        parent = pet.Node(bone);
    }
    const Mat4 face = pet.Placement(pet.Node("face"), pet.Clip("Idle_Stand_N"), 0);
    EXPECT_GT(std::min(face[1].y, face[2].z), 0.99f);

    const int coat = pet.Node("coat");
    EXPECT_EQ(pet.Parent(coat), pet.Model().root);
    const ModelData::Part& part = pet.Model().nodes[coat].parts.at(0);
    EXPECT_NE(part.material.name.find('2'), std::string::npos);
    const auto [low, high] =
        std::ranges::minmax(part.vertices, {}, [](const auto& vertex) { return vertex.position.y; });
    EXPECT_NEAR(low.position.y, 0, 0.01f);
    EXPECT_NEAR(high.position.y, 1.3f, 0.25f);

    const std::string folder = std::filesystem::path(Consts::PETS_PATH_ARRAY[breed][0]).parent_path();
    const std::string skin = fmt::format("{}/Textures/{}", folder, Consts::PETS_SLEEP_TEX_PATH[breed]);
    EXPECT_TRUE(Resources::Read(skin + "_2.png").value() != Resources::Read(skin + "_2B.png").value());
    // Solid all over, so written without alpha, which tells the game to keep it in 16 bits a pixel.
    constexpr size_t kColourType = 25;
    constexpr char kRgb = 2;
    EXPECT_EQ(Resources::Read(skin + "_2.png").value().at(kColourType), kRgb);
}

void ExpectSoundClip(const Puppet& pet, const ModelData::Clip& clip) {
    SCOPED_TRACE(clip.name);
    EXPECT_GT(clip.length, kCrossFade);
    EXPECT_EQ(clip.isLooping, kLoops.contains(clip.name));
    for (const ModelData::Channel& channel : clip.channels) {
        EXPECT_NE(channel.node, pet.Model().root);
        const size_t keys = channel.steps.size();
        // One bad component makes the whole length NaN or infinite. The assertion leaves this
        // function alone, so the caller still goes on to the next clip.
        for (size_t key = 0; key < keys; ++key) ASSERT_TRUE(std::isfinite(glm::length(channel.Value(key))));
        if (!clip.isLooping) continue;
        // The raw values are compared, so a rotation must come back with the same sign, not only
        // to the same attitude.
        EXPECT_LT(glm::distance(channel.Value(0), channel.Value(keys - 1)), 0.002f)
            << "a seam in " << pet.Model().nodes[channel.node].name;
    }

    const Mat4 trunk = pet.Placement(pet.Node("trunk"), clip, clip.length);
    EXPECT_LT(glm::length(Vec2(trunk[3].x, trunk[3].z)), 0.5f) << "it ends away from the origin";
    // The trunk's forward axis has a z near -1 when it faces backwards; -0.95 allows about 18
    // degrees either way.
    EXPECT_EQ(trunk[2].z < -0.95f, kEndReversed.contains(clip.name));
    for (const char* paw : {"forepaw_L", "forepaw_R", "hindpaw_L", "hindpaw_R"}) {
        EXPECT_GT(pet.Placement(pet.Node(paw), clip, clip.length / 2)[3].y, 0.05f) << paw << " sinks";
    }
    for (int step = 0; step <= 10; ++step) {
        for (const char* end : {"ear_2_L", "ear_2_R", "tail_3"}) {
            EXPECT_GT(pet.Placement(pet.Node(end), clip, clip.length * step / 10)[3].y, 0) << end << " sinks";
        }
    }
}

constexpr std::array kPaws = {"forepaw_L", "forepaw_R", "hindpaw_L", "hindpaw_R"};
constexpr float kFrame = 1 / 60.0f;
/// An ankle within this of its lowest stands on the floor.
constexpr float kStanding = 0.01f;

/// How a travelling clip treads, as the game carries the pet along at `speed`; lengths are shares of the leg,
/// the slip a share of a stride.
struct Tread {
    // `lift` starts at 1 because the least of the paws is kept, `slip` and `airborne` at 0 because
    // the greatest is; `standing` is summed over the paws.
    float lift = 1, standing = 0, slip = 0, bob = 0, airborne = 0;
};

struct Travel {
    const char* clip;
    float speed, period;
    bool isBound;
};

float LegLength(const Puppet& pet) {
    return pet.Position("foreleg_L", "Idle_Stand_N", 0).y - pet.Sole("forepaw_L", "Idle_Stand_N", 0).y;
}

Tread MeasureTread(const Puppet& pet, const Travel& travel) {
    const float length = pet.Clip(travel.clip).length;
    const float leg = LegLength(pet);
    const int frames = std::lround(length / kFrame);
    // Wraps round the clip, so a second lap reads the same poses: with 27 frames, frame 27 is at
    // time 0.
    const auto at = [&](int frame) { return frame % frames * kFrame; };
    Tread tread;

    float low = 1, high = -1;
    for (int frame = 0; frame < frames; ++frame) {
        const float y = pet.Position("trunk", travel.clip, at(frame)).y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    tread.bob = (high - low) / leg;

    for (const char* paw : kPaws) {
        // The sole tells how high the paw swings; the ankle, which does not rock with the sole, whether it stands.
        std::vector<float> soles, ankles;
        for (int frame = 0; frame < frames; ++frame) {
            soles.push_back(pet.Sole(paw, travel.clip, at(frame)).y);
            ankles.push_back(pet.Position(paw, travel.clip, at(frame)).y);
        }
        const auto [lowest, highest] = std::ranges::minmax(soles);
        tread.lift = std::min(tread.lift, (highest - lowest) / leg);
        const float floor = std::ranges::min(ankles) + kStanding;
        tread.standing +=
            std::ranges::count_if(ankles, [&](float y) { return y < floor; }) / float(frames * kPaws.size());
        // Twice round, so that a stance across the seam of the loop is seen whole.
        bool isPlanted = false;
        Vec2 landed(0.0F);
        for (int frame = 0; frame < 2 * frames; ++frame) {
            const Vec3 ankle = pet.Position(paw, travel.clip, at(frame));
            // The clip treads on the spot, so the distance that the game has moved the pet is
            // added. It grows through both laps, and a paw that stands still on the ground has to
            // slide back in the clip at just that speed.
            const Vec2 onFloor(ankle.x, ankle.z + travel.speed * frame * kFrame);
            if (ankle.y >= floor) {
                isPlanted = false;
            } else if (isPlanted) {
                // Measured from where the paw landed, not from the last frame, so that a slow
                // creep adds up.
                tread.slip = std::max(tread.slip, glm::distance(onFloor, landed) / (travel.speed * travel.period));
            } else {
                isPlanted = true;
                landed = onFloor;
            }
        }
    }

    const float ground = pet.Sole("forepaw_L", "Idle_Stand_N", 0).y;
    for (int frame = 0; frame < frames; ++frame) {
        float lowest = 1;
        for (const char* paw : kPaws) lowest = std::min(lowest, pet.Sole(paw, travel.clip, at(frame)).y);
        // The lowest paw decides, since one paw on the ground means that the pet is not in the
        // air; the highest such moment is kept.
        tread.airborne = std::max(tread.airborne, (lowest - ground) / leg);
    }
    return tread;
}

/// The game's walking and running speeds, from its pet table and its running step.
constexpr std::array kTravels = {Travel{"Walk_Loop", 1.2f, 0.45f, false}, Travel{"Run_Loop", 3.3f, 0.4f, true}};

void ExpectSteps(const Puppet& pet) {
    for (const Travel& travel : kTravels) {
        SCOPED_TRACE(travel.clip);
        const Tread tread = MeasureTread(pet, travel);
        EXPECT_GE(tread.lift, 0.1f) << "a paw hardly leaves the floor";
        EXPECT_LT(tread.slip, 0.03f) << "a standing paw slides";
        EXPECT_GE(tread.bob, 0.05f) << "the body glides";
        if (travel.isBound) {
            EXPECT_GE(tread.airborne, 0.08f) << "a bound with no moment in the air";
        } else {
            EXPECT_NEAR(tread.standing, 0.6f, 0.1f);
            EXPECT_LT(tread.airborne, 0.01f) << "a walk that leaves the floor";
        }
    }
}

/// A sitting pet's chest rises over its straight forelegs; a circling one leans into the turn.
void ExpectCarriage(const Puppet& pet) {
    const Mat4 sitting = pet.Placement(pet.Node("mune"), pet.Clip("Idle_Sit_N"), 0.5f);
    EXPECT_GE(glm::degrees(std::asin(sitting[2].y)), 15) << "a shallow sit";
    for (const char* paw : {"forepaw_L", "forepaw_R"}) {
        EXPECT_LT(pet.Sole(paw, "Idle_Sit_N", 0.5f).y - pet.Sole(paw, "Idle_Stand_N", 0).y, kStanding) << paw;
    }
    const std::tuple<const char*, float, float> turns[] = {
        {"Circle_L", 0.3f, -1}, {"Circle_R", 0.3f, 1}, {"Turn_L_in", 0.3f, -1}, {"Turn_R_in", 0.3f, 1}};
    for (const auto& [clip, time, side] : turns) {
        // Seen from the pet's own heading at that moment, the chest's top tips toward the side it turns to.
        const Mat4 trunk = pet.Placement(pet.Node("trunk"), pet.Clip(clip), time);
        const Mat4 chest = pet.Placement(pet.Node("mune"), pet.Clip(clip), time);
        // For a trunk facing +z the cross product is +x, so `tip` is the sine of the lean to that
        // side. Times `side`, it has to pass the sine of 4 degrees, about 0.07.
        const float tip = glm::dot(Vec3(chest[1]), glm::normalize(glm::cross(Vec3(0, 1, 0), Vec3(trunk[2]))));
        EXPECT_GT(tip * side, std::sin(glm::radians(4.0f))) << clip << " leans out of the turn";
    }
}

class PetModels : public testing::TestWithParam<int> {};

TEST_P(PetModels, HaveWhatTheGameAsksOfThem) {
    const Puppet pet(GetParam());
    ExpectBonesAndSkins(pet, GetParam());

    // Clips are struck off as they are found. `erase` returns 0 for one that is unknown or comes
    // twice, so extras fail in the loop and gaps after it.
    std::set<std::string> missing = {"Circle_L", "Circle_R", "Festive_in", "Festive_Loop", "Festive_out"};
    missing.insert(Consts::ACTION_NAME.begin(), Consts::ACTION_NAME.end());
    for (const ModelData::Clip& clip : pet.Model().clips) {
        EXPECT_TRUE(missing.erase(clip.name)) << clip.name;
        ExpectSoundClip(pet, clip);
    }
    EXPECT_EQ(missing, std::set<std::string>());
    EXPECT_EQ(pet.Model().defaultClip, "Idle_Stand_N");

    ExpectSteps(pet);
    ExpectCarriage(pet);
    EXPECT_LT(glm::distance(pet.Position("nodo", "Eat_Loop", 0), Vec3(0, 0.2f, 0.7f)), 0.02f);
    EXPECT_LT(glm::distance(pet.Position("nodo", "Bite_Loop_Ball", 0), Vec3(0, 0.18f, 0.72f)), 0.02f);
}

// The path becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Breeds, PetModels, testing::Range(0, Consts::kBreedCount),
                         [](const auto& breed) { return Consts::PETS_PATH[breed.param]; });

}  // namespace
}  // namespace fluffin
