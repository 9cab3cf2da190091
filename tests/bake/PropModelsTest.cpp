/*
 * Checks the baked props: the meshes and loops in each folder, the clips of every toy, the lengths
 * of clips that a prop plays together with the pet, and the floor that furniture and rooms must
 * leave free or provide. The floor checks flatten a model into a list of points and ask whether
 * one lies in the region where the pet walks, or beyond its corners. Clips are looked up by name,
 * and a missing one ends its test with an exception.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/data/CommonPetData.h"
#include "platform/core/Resources.h"
#include "platform/models/ModelData.h"

namespace fluffin {
namespace {

using Names = std::vector<std::string>;

constexpr int kStylePoint = 0;
// Points lower than this do not hinder the pet, so a flat thing may lie where it walks.
constexpr float kShadowHeight = 0.01f;
/// The pet wanders up to these, and the camera sees the floor from `kFloorFront` on.
constexpr float kWalkSide = 8;
constexpr float kWalkBack = 5.25f;
constexpr float kFloorFront = -2.6f;

/// The clips that the game plays on a toy of each category, beside the two resting ones.
const std::array<Names, 6> kToyClips = {
    Names{"Bite_Dog"},
    Names{"Disc_in_H", "Disc_out", "Bite_Cat", "Bite_Dog"},
    Names{"Bite", "Bite_Cat", "Bite_Dog", "Bite_Dog_Toy"},
    Names{"Kit"},
    Names{"Bite", "Bite_Dog"},
    Names{"Bite", "Bite_Cat", "Bite_Dog", "Bite_Dog_Ball"},
};

// The reference points into `model`, which has to outlive it.
const ModelData::Clip& ClipOf(const ModelData& model, const std::string& name) {
    const auto clip = std::ranges::find(model.clips, name, &ModelData::Clip::name);
    if (clip == model.clips.end()) throw std::out_of_range("no clip " + name);
    return *clip;
}

/// The vertices of a model whose nodes all lie at its origin.
std::vector<Vec3> PointsOf(const std::string& path) {
    const auto model = ModelData::Load(path);
    std::vector<Vec3> points;
    for (const ModelData::Node& node : model->nodes) {
        for (const ModelData::Part& part : node.parts) {
            for (const ModelData::Vertex& vertex : part.vertices) points.push_back(vertex.position);
        }
    }
    // Without points, a check that none is in the way would pass on an empty model.
    EXPECT_FALSE(points.empty()) << path;
    return points;
}

// Looks for a vertex below 0 beyond each of two opposite corners, the front one at -x and the back
// one at +x: (-8.1, -0.1, -2.7) satisfies the first. The floor between them is not looked at.
void ExpectWholeFloor(const std::vector<Vec3>& points) {
    const auto has = [&](auto isWanted) { return std::ranges::any_of(points, isWanted); };
    EXPECT_TRUE(has([](Vec3 p) { return p.y < 0 && p.z < kFloorFront && p.x < -kWalkSide; }));
    EXPECT_TRUE(has([](Vec3 p) { return p.y < 0 && p.z > kWalkBack && p.x > kWalkSide; }));
}

// There is no limit toward the front, as z is only bounded above: (3, 0.5, -9) is in the way,
// while (3, 0.5, 5.3) is behind the walk and is not.
bool isInThePetsWay(Vec3 point) {
    return point.y >= kShadowHeight && std::abs(point.x) <= kWalkSide && point.z <= kWalkBack;
}

TEST(PropModels, AreSoundMeshesWhoseLoopsHaveNoSeam) {
    for (const char* folder :
         {"Capsule", "dish", "Festival", "Furniture", "Room", "Shadow", "Sky", "Toy", "Turntable"}) {
        const Names paths = Resources::List(fmt::format("3DModel/{}", folder), ".glb");
        // An empty folder would leave the loop below with nothing to check, and so pass.
        EXPECT_FALSE(paths.empty()) << folder;
        for (const std::string& path : paths) {
            SCOPED_TRACE(path);
            const auto model = ModelData::Load(path);
            for (const ModelData::Node& node : model->nodes) {
                for (const ModelData::Part& part : node.parts) {
                    // A normal with a NaN fails as well, since the comparison is then false.
                    EXPECT_TRUE(std::ranges::all_of(part.vertices, [](const ModelData::Vertex& vertex) {
                        return std::isfinite(glm::length(vertex.position)) &&
                               std::abs(glm::length(vertex.normal) - 1) < 0.001f;
                    }));
                }
            }
            for (const ModelData::Clip& clip : model->clips) {
                EXPECT_GT(clip.length, 0.3f) << clip.name;
                if (!clip.isLooping) continue;
                for (const ModelData::Channel& channel : clip.channels) {
                    // A whole turn ends on the negative of the quaternion that it began with.
                    const glm::vec4 first = channel.Value(0);
                    const glm::vec4 last = channel.Value(channel.steps.size() - 1);
                    EXPECT_LT(std::min(glm::distance(first, last), glm::distance(first, -last)), 0.001f) << clip.name;
                }
            }
        }
    }
}

TEST(PropModels, EveryToyHasTheClipsOfItsCategory) {
    for (const ToyInfo& toy : CommonPetData::getInstance().m_ItemToysData.ItemList) {
        SCOPED_TRACE(toy.m_ModelPath);
        const auto model = ModelData::Load("3DModel/Toy/" + toy.m_ModelPath);
        // The two resting clips loop, while those that the toy's category picks from the table run
        // once.
        for (const char* resting : {"Bind_Dog", "Bind_Cat"}) EXPECT_TRUE(ClipOf(*model, resting).isLooping);
        for (const std::string& name : kToyClips.at(toy.m_Category))
            EXPECT_FALSE(ClipOf(*model, name).isLooping) << name;

        // The toy screen names a clip only for these two categories; other toys must start by themselves.
        const bool isStartedByName = toy.m_Category == 2 || toy.m_Category == 5;
        // For categories 2 and 5 the clip that starts by default must be a looping one; for the
        // others it must run once.
        EXPECT_EQ(ClipOf(*model, model->defaultClip).isLooping, isStartedByName);

        const auto mesh = std::ranges::find(model->nodes, toy.m_MeshObjectName, &ModelData::Node::name);
        // Asserted, since the next line reads through the iterator.
        ASSERT_NE(mesh, model->nodes.end());
        EXPECT_FALSE(mesh->parts.empty());
    }
}

TEST(PropModels, TheCapsuleAndTheBallKeepTimeWithThePet) {
    const auto capsule = ModelData::Load("3DModel/Capsule/Capsule");
    // One breed sets the time for both the Dog and the Cat clips of the capsule.
    const auto pet = ModelData::Load("3DModel/Dog/Shiba000/Shiba000");
    const std::pair<std::string, std::string> kPartners[] = {
        {"Cap_in_Dog", "Bite_in_Cap"}, {"Bite_Cap_Dog", "Bite_Loop_Ball"}, {"Cap_out_Dog", "Bite_out_Cap"},
        {"Cap_in_Cat", "Bite_in_Cap"}, {"Bite_Cap_Cat", "Bite_Cap"},       {"Cap_out_Cat", "Bite_out_Cap"},
    };
    for (const auto& [own, pets] : kPartners) {
        EXPECT_FALSE(ClipOf(*capsule, own).isLooping) << own;
        EXPECT_NEAR(ClipOf(*capsule, own).length, ClipOf(*pet, pets).length, 0.05f) << own;
    }
    EXPECT_EQ(Resources::List("3DModel/Capsule/Textures", ".png").size(), 11u);

    const auto ball = ModelData::Load("3DModel/Toy/TennisBall/Toy_TennisBall");
    EXPECT_NEAR(ClipOf(*ball, "PlayBall").length, ClipOf(*pet, "PlayBall").length, 0.05f);
    EXPECT_NEAR(ClipOf(*ball, "Bite_Dog").length, ClipOf(*pet, "Bite_Loop_Ball").length, 0.05f);
}

TEST(PropModels, FurnitureLeavesThePetItsFloor) {
    const FurnitureDate table = FurnitureDate::Load();
    for (const FurnitureInfo& piece : table.m_Furintures) {
        SCOPED_TRACE(piece.m_ModelPath);
        const std::vector<Vec3> points = PointsOf(piece.m_ModelPath);
        EXPECT_TRUE(std::ranges::none_of(points, isInThePetsWay));
        if (piece.m_LayoutPoint == kStylePoint) ExpectWholeFloor(points);
        EXPECT_TRUE(Resources::Find(fmt::format("renders/Furniture/{}.png", piece.m_SortID)));
    }
}

TEST(PropModels, EveryRoomHasAFloorToTheEdgesOfTheScreen) {
    for (const char* room :
         {"Room_01/Room_01", "Kitchen_00/Kitchen_00", "Pharmacy_00/Pharmacy", "ToyStore_00/ToyStore_00"}) {
        SCOPED_TRACE(room);
        // Rooms have to pass the same corner test as the style pieces, though nothing is asked
        // here about the pet's way.
        ExpectWholeFloor(PointsOf(fmt::format("3DModel/Room/{}", room)));
    }
}

}  // namespace
}  // namespace fluffin
