#pragma once

#include <string>
#include <vector>

#include "bake/pictures/Bitmap.h"

namespace fluffin::bake {

constexpr int kPixelsPerUnit = 2;

struct Picture {
    /// Without its folder.
    std::string name;
    Bitmap bitmap;
    /// The fixed borders of a nine-slice picture in units: left, top, right, bottom. Otherwise empty.
    std::vector<float> slice;
};

}  // namespace fluffin::bake
