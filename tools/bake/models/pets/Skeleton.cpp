/*
 * Builds a breed's bones into a model: root, waist, trunk, chest, neck and face, then the tail,
 * the legs and both sides of the head. Most places are worked out in model space and AddBone
 * converts them to the parent's space, so a parent has to be added before its children. Points on
 * the face come from rays shot backward at the skull. The constructor ends by making every node a
 * joint and keeping the rest matrices that Position reads.
 */
#include "bake/models/pets/Skeleton.h"

#include <numeric>

namespace fluffin::bake {
namespace {

const glm::vec3 kBackward(0, 0, -1);

int AddBone(Model& model, std::string name, int parent, glm::vec3 position, glm::quat rotation = {1, 0, 0, 0}) {
    // The matrices lead from a bone to the model, so the parent's inverse turns a place in the
    // model into an offset from the parent. The rotation is not converted: it counts relative to
    // the parent.
    const glm::vec3 local = glm::inverse(model.Matrices(model.RestPose())[parent]) * glm::vec4(position, 1);
    return model.AddNode(std::move(name), parent, {local, rotation});
}

std::string Sided(const std::string& name, float side) {
    return name + (side < 0 ? "_L" : "_R");
}

Skeleton::Leg AddLeg(Model& model, const Breed& breed, int parent, glm::vec3 spine, float side, bool isFore) {
    const std::string kind = isFore ? "fore" : "hind";
    const glm::vec3 hip = spine + glm::vec3(side * breed.legs.apart, -0.06f, isFore ? 0.04f : -0.03f);
    // The ankle lies straight below the hip. Shin and paw both rest there, so the paw's own offset
    // is zero and stretching the leg moves the two together.
    const glm::vec3 ankle(hip.x, Skeleton::kAnkleHeight, hip.z);
    Skeleton::Leg leg{.side = side, .isFore = isFore};
    leg.hip = AddBone(model, Sided(kind + "leg", side), parent, hip);
    leg.shin = AddBone(model, Sided(kind + "shin", side), leg.hip, ankle);
    leg.paw = AddBone(model, Sided(kind + "paw", side), leg.shin, ankle);
    return leg;
}

Skeleton::Side AddSide(Model& model, const Breed& breed, const Clay& skull, int face, float side) {
    Skeleton::Side bones{.side = side};
    // A mirror image across x = 0 keeps a turn about x and reverses those about y and z, so only
    // these two change sign with the side.
    const glm::vec3 angles = breed.ears.angles * glm::vec3(1, side, -side);
    const glm::quat lean = EulerDegrees({angles.x, 0, angles.z});
    // The twist about the ear's own length turns its opening outward, or a hanging ear's flat side to the head.
    const glm::quat ear = lean * EulerDegrees({0, breed.ears.isFloppy ? -angles.y : angles.y, 0});
    const glm::vec3 root = breed.head.at + breed.ears.at * glm::vec3(side, 1, 1);
    bones.ear = AddBone(model, Sided("ear", side), face, root, ear);
    bones.earTip = model.AddNode(Sided("ear_2", side), bones.ear, {{0, breed.ears.length / 2, 0}});

    // The ray starts in front of the skull, at z = 1. The hit is relative to the head's centre, so
    // `breed.head.at` is added when the bones are placed.
    const glm::vec3 eye = skull.Hit({side * breed.face.eye.x, breed.face.eye.y, 1}, kBackward);
    const glm::quat facing = glm::quatLookAtLH(skull.Normal(eye), glm::vec3(0, 1, 0));
    const auto addFeature = [&](const char* name) {
        return AddBone(model, Sided(name, side), face, breed.head.at + eye, facing);
    };
    bones.eye = addFeature("eye");
    bones.lid = addFeature("eyelid");
    bones.smile = addFeature("eye_smile");
    bones.shut = addFeature("eye_shut");
    return bones;
}

}  // namespace

Skeleton::Skeleton(Model& model, const Breed& breed, const Clay& skull) {
    const glm::vec3 front(0, breed.body.height, breed.head.at.z - 0.1f);
    const glm::vec3 back = front + kBackward * breed.body.length;
    const glm::vec3 nape = breed.head.at - glm::vec3(0, 0.3f, 0.05f);
    const int root = model.AddNode(breed.root, 0);
    waist = AddBone(model, "waist", root, back);
    trunk = AddBone(model, "trunk", waist, (front + back) / 2.0f);
    belly = model.AddNode("belly", trunk);
    chest = AddBone(model, "mune", trunk, front);
    neck = AddBone(model, "neck", chest, nape);
    neck2 = model.AddNode("neck_2", neck, {{0, 0.03f, 0}});
    face = model.AddNode("face", neck2, {{0, 0.03f, 0}});

    const glm::vec3 lips = breed.head.at + skull.Hit({0, breed.face.lip - 0.012f, 1}, kBackward);
    mouth = AddBone(model, "mouth", face, lips);
    throat = model.AddNode("nodo", mouth, {{0, -0.02f, -0.02f}});
    jaw = model.AddNode("jaw", mouth, {{0, 0, 0.008f}});
    tongue = model.AddNode("tongue", jaw, {{0, -0.04f, -0.025f}});

    const glm::vec3 nostril = skull.Hit({breed.face.noseSize * 0.55f, breed.face.nose - 0.015f, 1}, kBackward);
    drip = AddBone(model, "drip", face, breed.head.at + nostril - kBackward * 0.01f);

    const glm::vec3 dock = back + glm::vec3(0, 0.45f, -0.72f) * breed.body.hips;
    tail[0] = AddBone(model, "tail", waist, dock);
    tail[1] = AddBone(model, "tail_2", tail[0], dock + breed.tail.path[1]);
    tail[2] = AddBone(model, "tail_3", tail[1], dock + breed.tail.path[2]);

    // Braced lists are evaluated from left to right, so the nodes are added in this order too.
    legs = {AddLeg(model, breed, chest, front, -1, true), AddLeg(model, breed, chest, front, 1, true),
            AddLeg(model, breed, waist, back, -1, false), AddLeg(model, breed, waist, back, 1, false)};
    sides = {AddSide(model, breed, skull, face, -1), AddSide(model, breed, skull, face, 1)};

    // With every node a joint, a bone's node is also its joint.
    model.joints.resize(model.nodes.size());
    // Joint i is node i. Joints and `bound` cover the nodes that exist by now, so bones have to be
    // added above this point.
    std::iota(model.joints.begin(), model.joints.end(), 0);
    bound = model.Matrices(model.RestPose());
}

}  // namespace fluffin::bake
