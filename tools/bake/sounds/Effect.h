#pragma once

#include <yaml-cpp/yaml.h>

#include "bake/sounds/Orchestra.h"

namespace fluffin::bake {

/// Throws with the line of the first key that is not among the `known`.
void CheckKeys(const YAML::Node& map, std::initializer_list<std::string_view> known);

/// Mixes the layers of an effect or a voice, as docs/sounds.md describes them. Its level is left to the caller.
Sound MixLayers(const YAML::Node& layers, Orchestra& orchestra);

}  // namespace fluffin::bake
