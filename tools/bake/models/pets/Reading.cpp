/*
 * Reads short number lists out of YAML and lays one map over another, level by level.
 */
#include "bake/models/pets/Reading.h"

namespace fluffin::bake {

glm::vec4 ReadNumbers(const YAML::Node& node) {
    if (!node) return glm::vec4(0);
    if (node.IsScalar()) return {node.as<float>(), 0, 0, 0};
    if (node.size() > 4) throw YAML::Exception(node.Mark(), "more than four numbers");
    glm::vec4 numbers(0);
    for (size_t i = 0; i < node.size(); ++i) numbers[i] = node[i].as<float>();
    return numbers;
}

YAML::Node Overlaid(const YAML::Node& base, const YAML::Node& changes, int depth) {
    if (depth == 0 || !base || !base.IsMap() || !changes.IsMap()) return YAML::Clone(changes);
    // A YAML node is a handle on shared data, so without this clone the writes below would change
    // `base` itself.
    YAML::Node result = YAML::Clone(base);
    for (const auto& entry : changes) {
        const std::string key = entry.first.Scalar();
        result[key] = Overlaid(base[key], entry.second, depth - 1);
    }
    return result;
}

}  // namespace fluffin::bake
