#pragma once

#include <functional>
#include <string>

namespace fluffin {

/// The cost of so many frames, as one JSON line. `draw` tells how many draw calls it made.
std::string Measure(int frames, const std::function<void()>& update, const std::function<int()>& draw);

}  // namespace fluffin
