#pragma once

#include <vector>

namespace fluffin {

/// The maze generator.
class Maze {
public:
    Maze(int /*width*/, int /*height*/) {}

    void Display() {}

    std::vector<int> m_TopWall;
    std::vector<int> m_LeftWall;
};

}  // namespace fluffin
