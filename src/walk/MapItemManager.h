#pragma once

namespace fluffin {

/// The items that lie in the maze.
class MapItemManager {};

}  // namespace fluffin
