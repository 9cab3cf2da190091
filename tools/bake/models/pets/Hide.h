#pragma once

#include "bake/models/pets/Part.h"

namespace fluffin::bake {

/// A pet's parts as one mesh, and the two textures that fit it.
struct Hide {
    Mesh mesh;
    Image awake;
    Image asleep;
};

/// Cuts the parts into flat patches, packs those into a square of `size` texels and paints them.
Hide PaintHide(const std::vector<Part>& parts, int size);

}  // namespace fluffin::bake
