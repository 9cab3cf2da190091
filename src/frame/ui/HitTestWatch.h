#pragma once

#include <functional>

namespace fluffin {

class Sprite;

/// Hears of each sprite that is tested for a touch, which tells the driver's random play where the buttons are.
inline std::function<void(const Sprite&)> hitTestWatch;

}  // namespace fluffin
