/*
 * Builds a complete pet from its breed file and takes pictures of it. The constructor works in a
 * fixed order: the skeleton adds its nodes to the model, head and body are sculpted on it, the
 * parts become one textured mesh, and the clips are animated last. The pictures pose the finished
 * model without changing it.
 */
#include "bake/models/pets/Pet.h"

#include <algorithm>

#include "bake/models/common/Stage.h"
#include "bake/models/pets/Animator.h"
#include "bake/models/pets/Body.h"
#include "bake/models/pets/Head.h"
#include "bake/models/pets/Hide.h"

namespace fluffin::bake {
namespace {

constexpr int kTextureSize = 1024;
constexpr float kOutline = 0.014f;
const std::string kDefaultClip = "Idle_Stand_N";

/// The model without the triangles that do not follow the face.
Model HeadOf(Model model) {
    const int face = model.FindNode("face");
    const auto isOfHead = [&](int node) {
        while (node > face) node = model.nodes[node].parent;
        return node == face;
    };
    // The coat has to be the last node for this. The model is a copy, so the pet keeps its body.
    Mesh& mesh = model.nodes.back().meshes.front();
    Mesh head;
    for (uint32_t index : mesh.indices) {
        if (!isOfHead(mesh.vertices[index].joints.x)) continue;
        // Corners are judged one by one, so the three of a triangle must agree for the list to
        // stay in threes. Each gets a vertex of its own.
        head.indices.push_back(head.vertices.size());
        head.vertices.push_back(mesh.vertices[index]);
    }
    mesh = head;
    return model;
}

/// The pet faces the camera but for `yaw` degrees.
Image Photograph(const Model& model, const Pose& pose, float yaw, float outline, int size) {
    Stage stage;
    stage.Add(model, pose, {.rotation = EulerDegrees({0, 180 + yaw, 0})});
    stage.ScaleOutlines(outline);
    return stage.Render(stage.Framing(glm::normalize(glm::vec3(0, -0.12f, 1))), size, size);
}

}  // namespace

Pet::Pet(const std::filesystem::path& breedFile) : breed(breedFile) {
    model.AddNode(std::filesystem::path(breed.model).filename(), -1);
    const Clay skull = SkullClay(breed);
    const Skeleton skeleton(model, breed, skull);

    std::vector<Part> parts = SculptHead(breed, skeleton, skull);
    std::ranges::move(SculptBody(breed, skeleton), std::back_inserter(parts));
    Hide hide = PaintHide(parts, kTextureSize);
    asleep = std::move(hide.asleep);
    // The game swaps the texture of the material that has a 2 in its name.
    model.materials.push_back(
        {.name = breed.skin + "_2", .texture = std::make_shared<Image>(std::move(hide.awake)), .outline = kOutline});
    Node& coat = model.nodes[model.AddNode("coat", 0)];
    coat.meshes = {std::move(hide.mesh)};
    coat.isSkinned = true;

    // From breeds/Shiba.yaml this goes up to the folder that holds Poses.yaml and clips, so a
    // breed file must lie exactly one folder below it.
    for (const Motion& motion : ReadMotions(breedFile.parent_path().parent_path(), breed.isCat)) {
        Animate(model, breed, skeleton, motion);
    }
    model.defaultClip = kDefaultClip;
}

Image Pet::Portrait(int size) const {
    Pose pose = model.PoseAt(model.FindClip(kDefaultClip), 0);
    pose[model.FindNode("face")].rotation = EulerDegrees({-3, -27, -6});
    return Photograph(model, pose, 42, 1.35f, size);
}

Image Pet::Snapshot(const std::string& clipName, int size) const {
    const Clip& clip = model.FindClip(clipName);
    return Photograph(model, model.PoseAt(clip, clip.Length() / 2), -35, 1.35f, size);
}

Image Pet::Face(int size) const {
    Pose pose = model.PoseAt(model.FindClip(kDefaultClip), 0);
    pose[model.FindNode("face")].rotation = EulerDegrees({-9, 0, 0});
    return Photograph(HeadOf(model), pose, 0, 1.7f, size);
}

}  // namespace fluffin::bake
