#pragma once

#include "bake/common/Oven.h"

namespace fluffin::bake {

/// Draws the given SVGs, and those of the given folders, side by side with their names.
void WriteContactSheet(const fs::path& png, const std::vector<fs::path>& sources);

}  // namespace fluffin::bake
