#pragma once

#include "bake/models/props/PropFile.h"

namespace fluffin::bake {

/// The model that `file` describes at the resource path `path`, with its clips.
Model BuildProp(const PropFile& file, const std::string& path);

}  // namespace fluffin::bake
