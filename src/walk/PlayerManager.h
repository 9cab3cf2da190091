#pragma once

namespace fluffin {

/// The piece that walks the maze.
class PlayerManager {};

}  // namespace fluffin
