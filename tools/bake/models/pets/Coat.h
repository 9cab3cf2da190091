#pragma once

#include <yaml-cpp/yaml.h>

#include <functional>
#include <map>

#include "bake/models/common/Model.h"

namespace fluffin::bake {

using Colours = std::map<std::string, glm::vec3>;
/// The colour at a point in a part's own space.
using Painter = std::function<glm::vec3(glm::vec3 point)>;

/// How much paint lies `distance` outside a shape's edge, which is blurred by `soft` to either side.
float Coverage(float distance, float soft);
/// Roughly the distance from an ellipse about the origin; negative inside.
float EllipseDistance(glm::vec2 point, glm::vec2 radii);
glm::vec2 Tilted(glm::vec2 point, float degrees);
/// The distance from a brush stroke through three points, whose ends are `taper` times as wide as its middle.
std::function<float(glm::vec2)> Stroke(glm::vec2 start, glm::vec2 middle, glm::vec2 end, float width, float taper);

/// Paints "fur", then the list of `marks` over it. Spots are strewn over `surface`, differently for each `seed`.
Painter PaintCoat(const YAML::Node& marks, const Colours& colours, const Mesh& surface, unsigned seed = 1);

}  // namespace fluffin::bake
