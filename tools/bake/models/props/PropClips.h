#pragma once

#include "bake/models/props/PropFile.h"

namespace fluffin::bake {

/// Adds the clips of the map `clips`, from clip name to the name of a motion that `file` defines.
void AddPropClips(Model& model, const PropFile& file, const YAML::Node& clips);

}  // namespace fluffin::bake
