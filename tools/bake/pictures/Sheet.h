#pragma once

#include <map>
#include <set>

#include "bake/common/Oven.h"

namespace fluffin::bake {

constexpr std::string_view kSheetEnding = ".sheet.yaml";

/// The full name of the picture of each frame.
using Sheet = std::map<int, std::string>;

/// Reads a sheet of the picture folder `folder`. Throws, with file and line, when it names none of `pictures`.
Sheet ReadSheet(const fs::path& file, const std::string& folder, const std::set<std::string>& pictures);

}  // namespace fluffin::bake
