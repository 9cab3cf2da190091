#pragma once

#include <yaml-cpp/yaml.h>

#include <glm/glm.hpp>

namespace fluffin::bake {

/// A number or a list of up to four; what is missing is zero.
glm::vec4 ReadNumbers(const YAML::Node& node);

/// A copy of `base` with the entries of `changes`. Maps are merged `depth` levels down; all else is replaced.
YAML::Node Overlaid(const YAML::Node& base, const YAML::Node& changes, int depth);

}  // namespace fluffin::bake
