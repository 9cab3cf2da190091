#pragma once

#include <glm/vec2.hpp>

namespace fluffin {

/// Square cells around a centre, numbered row by row from the top left.
struct CentredGrid {
    int columns = 0;
    int rows = 0;
    float pitch = 0;
    glm::vec2 centre{};

    int CellCount() const { return columns * rows; }
    glm::vec2 Position(int cell) const {
        const int column = cell % columns;
        const int row = cell / columns;
        return centre + pitch * glm::vec2(column - (columns - 1) / 2.0f, (rows - 1) / 2.0f - row);
    }
};

}  // namespace fluffin
