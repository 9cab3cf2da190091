#pragma once

#include <filesystem>

#include "bake/models/common/Model.h"

namespace fluffin::bake {

/// Writes binary glTF 2.0, mirrored in x because glTF is right-handed. Creates the file's folders too.
void WriteGlb(const Model& model, const std::filesystem::path& path);

}  // namespace fluffin::bake
