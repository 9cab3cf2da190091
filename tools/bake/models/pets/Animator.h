#pragma once

#include "bake/models/pets/Motion.h"
#include "bake/models/pets/Skeleton.h"

namespace fluffin::bake {

/// Fits a motion to a breed's bones and adds it to the model as a clip: plants the paws, brings the mouth to its
/// places, keeps the pet out of the floor, and lets ears and tail trail behind and lie on it rather than sink.
void Animate(Model& model, const Breed& breed, const Skeleton& skeleton, const Motion& motion);

}  // namespace fluffin::bake
