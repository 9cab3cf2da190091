#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "frame/Consts.h"
#include "platform/core/Resources.h"
#include "platform/models/ModelData.h"

namespace fluffin {
namespace {

constexpr float kCrossFade = 0.3f;
const std::set<std::string> kLoops = {"Idle_Stand_N", "Idle_Stand_B", "Idle_Sit_N", "Idle_Sit_B",
                                      "Idle_down",    "Idle_Lie",     "Sleep",      "Walk_Loop",
                                      "Run_Loop",     "Circle_L",     "Circle_R",   "Festive_Loop"};
const std::set<std::string> kEndReversed = {"Turn", "Turn_L", "Turn_R", "Turn_L_out", "Turn_R_out"};

glm::vec4 ValueAt(const ModelData::Channel& channel, float time) {
    const size_t next = std::ranges::upper_bound(channel.times, time) - channel.times.begin();
    if (next == channel.times.size()) return channel.values.back();
    const float share = (time - channel.times[next - 1]) / (channel.times[next] - channel.times[next - 1]);
    return glm::mix(channel.values[next - 1], channel.values[next], share);
}

/// A baked breed whose bones can be asked where they are.
class Puppet {
public:
    explicit Puppet(int breed) : m_Model(ModelData::Load(Consts::PETS_PATH_ARRAY[breed][0])) {}

    const ModelData& Model() const { return *m_Model; }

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
        ModelData::Pose pose = m_Model->nodes[node].rest;
        for (const ModelData::Channel& channel : clip.channels) {
            if (channel.node == node) pose[channel.property] = ValueAt(channel, time);
        }
        const glm::vec4 q = glm::normalize(pose[ModelData::eRotation]);
        return glm::translate(Placement(Parent(node), clip, time), Vec3(pose[ModelData::eTranslation])) *
               glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
    }

    Vec3 Position(std::string_view node, std::string_view clip, float time) const {
        return Placement(Node(node), Clip(clip), time)[3];
    }

private:
    std::shared_ptr<const ModelData> m_Model;
};

void ExpectBonesAndSkins(const Puppet& pet, int breed) {
    int parent = pet.Model().root;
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
}

void ExpectSoundClip(const Puppet& pet, const ModelData::Clip& clip) {
    SCOPED_TRACE(clip.name);
    EXPECT_GT(clip.length, kCrossFade);
    EXPECT_EQ(clip.isLooping, kLoops.contains(clip.name));
    for (const ModelData::Channel& channel : clip.channels) {
        EXPECT_NE(channel.node, pet.Model().root);
        EXPECT_TRUE(
            std::ranges::all_of(channel.values, [](glm::vec4 value) { return std::isfinite(glm::length(value)); }));
        if (!clip.isLooping) continue;
        EXPECT_LT(glm::distance(channel.values.front(), channel.values.back()), 0.002f)
            << "a seam in " << pet.Model().nodes[channel.node].name;
    }

    const Mat4 trunk = pet.Placement(pet.Node("trunk"), clip, clip.length);
    EXPECT_LT(glm::length(Vec2(trunk[3].x, trunk[3].z)), 0.5f) << "it ends away from the origin";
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

/// A paw that has just landed must slip back as fast as the game carries the pet forward.
void ExpectStride(const Puppet& pet, const char* clip, float unitsPerFrame) {
    const Vec3 slip = pet.Position("forepaw_L", clip, 6 / 60.0f) - pet.Position("forepaw_L", clip, 2 / 60.0f);
    EXPECT_LT(glm::distance(slip / 4.0f, Vec3(0, 0, -unitsPerFrame)), 0.003f) << clip;
}

class PetModels : public testing::TestWithParam<int> {};

TEST_P(PetModels, HaveWhatTheGameAsksOfThem) {
    const Puppet pet(GetParam());
    ExpectBonesAndSkins(pet, GetParam());

    std::set<std::string> missing = {"Circle_L", "Circle_R", "Festive_in", "Festive_Loop", "Festive_out"};
    missing.insert(Consts::ACTION_NAME.begin(), Consts::ACTION_NAME.end());
    for (const ModelData::Clip& clip : pet.Model().clips) {
        EXPECT_TRUE(missing.erase(clip.name)) << clip.name;
        ExpectSoundClip(pet, clip);
    }
    EXPECT_EQ(missing, std::set<std::string>());
    EXPECT_EQ(pet.Model().defaultClip, "Idle_Stand_N");

    ExpectStride(pet, "Walk_Loop", 0.02f);
    ExpectStride(pet, "Run_Loop", 0.055f);
    EXPECT_LT(glm::distance(pet.Position("nodo", "Eat_Loop", 0), Vec3(0, 0.2f, 0.7f)), 0.02f);
    EXPECT_LT(glm::distance(pet.Position("nodo", "Bite_Loop_Ball", 0), Vec3(0, 0.18f, 0.72f)), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Breeds, PetModels, testing::Range(0, Consts::kBreedCount),
                         [](const auto& breed) { return Consts::PETS_PATH[breed.param]; });

}  // namespace
}  // namespace fluffin
