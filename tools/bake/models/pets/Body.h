#pragma once

#include "bake/models/pets/Part.h"
#include "bake/models/pets/Skeleton.h"

namespace fluffin::bake {

/// The trunk, collar, legs, ears and tail.
std::vector<Part> SculptBody(const Breed& breed, const Skeleton& skeleton);

}  // namespace fluffin::bake
