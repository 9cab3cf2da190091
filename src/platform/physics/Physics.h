#pragma once

#include <vector>

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

/// What the scene and the physics components need of the two worlds.
namespace fluffin::Physics {

struct Pair {
    Ref<Collider> a, b;
};

/// Solves one step, writes the placements and then tells the components what touched.
void Step();

void Add(Body3D& body);
void Add(Collider3D& collider);

}  // namespace fluffin::Physics
