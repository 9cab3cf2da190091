#pragma once

#include "bake/models/pets/Part.h"
#include "bake/models/pets/Skeleton.h"

namespace fluffin::bake {

/// The head without its ears, about its centre.
Clay SkullClay(const Breed& breed);

/// The skull, the nose, and the eyes and mouth, which lie on it like stickers so that bones can open and shut them.
std::vector<Part> SculptHead(const Breed& breed, const Skeleton& skeleton, const Clay& skull);

}  // namespace fluffin::bake
