#pragma once

#include <array>

#include "bake/models/pets/Breed.h"

namespace fluffin::bake {

/// The bones that all breeds share, as nodes of a model, fitted to one breed.
/// The game turns `neck`, `neck2` and `face` to the camera, so at rest no bone of the spine is turned.
struct Skeleton {
    static constexpr float kAnkleHeight = 0.075f;
    /// The drawings of closed eyes wait this deep inside the head until a clip brings them out.
    static constexpr float kLidDepth = 0.04f;
    static constexpr float kLashDepth = 0.02f;

    /// A leg swings at `hip`, stretches by `shin` and has no knee.
    struct Leg {
        int hip, shin, paw;
        float side;
        bool isFore;
    };

    /// The bones on one side of the head.
    struct Side {
        int ear, earTip, eye, lid, smile, shut;
        float side;
    };

    /// `skull` is the head, about its centre.
    Skeleton(Model& model, const Breed& breed, const Clay& skull);

    /// Where a bone rests, in model space.
    glm::vec3 Position(int bone) const { return bound[bone][3]; }

    int waist, trunk, belly, chest, neck, neck2, face, mouth, throat, jaw, tongue, drip;
    std::array<int, 3> tail;
    /// Fore left, fore right, hind left, hind right.
    std::array<Leg, 4> legs;
    std::array<Side, 2> sides;
    std::vector<glm::mat4> bound;
};

}  // namespace fluffin::bake
