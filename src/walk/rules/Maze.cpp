/*
 * Carves a maze by a depth-first walk over cells whose walls all stand, opening a wall whenever it
 * enters an unvisited cell. Display runs ReMaze and then translates the cells' wall bits into the
 * two lists of MazeWalls, replacing those of the previous maze. TutorialDisplay writes the lists
 * directly and leaves the cells alone.
 */
#include "walk/rules/Maze.h"

#include "frame/utility/Shuffle.h"

namespace fluffin {

void Maze::Display() {
    ReMaze();
    m_TopWall.clear();
    m_LeftWall.clear();
    for (int row = 0; row < _height; ++row) {
        for (int column = 0; column < _width; ++column) {
            // The top and left bits are enough, because a cell's right and bottom walls are the
            // left and top walls of its neighbours.
            const int cell = Item({column, row});
            m_TopWall.push_back((cell & Top) != 0);
            m_LeftWall.push_back((cell & Left) != 0);
        }
        m_LeftWall.push_back(1);
    }
    m_LeftWall.push_back(1);
    m_TopWall.insert(m_TopWall.end(), _width, 1);
}

void Maze::TutorialDisplay() {
    // clang-format off
    m_TopWall = {1, 1, 1, 1, 1, 1, 1,
                 1, 0, 0, 0, 1, 0, 0,
                 0, 1, 0, 1, 1, 1, 0,
                 0, 0, 1, 0, 0, 0, 0,
                 0, 0, 0, 1, 1, 1, 1,
                 0, 1, 1, 1, 1, 1, 0,
                 1, 1, 0, 0, 1, 1, 0,
                 0, 0, 1, 1, 1, 0, 0,
                 0, 0, 0, 0, 1, 1, 0,
                 1, 1, 1, 1, 1, 1, 1};
    m_LeftWall = {1, 0, 1, 0, 0, 1, 0, 1,
                  1, 0, 1, 1, 0, 0, 1, 1,
                  1, 1, 0, 1, 0, 1, 1, 1,
                  1, 1, 1, 0, 1, 1, 0, 1,
                  1, 0, 1, 0, 0, 0, 0, 1,
                  1, 0, 0, 1, 0, 0, 0, 1,
                  1, 0, 1, 0, 1, 0, 1, 1,
                  1, 1, 1, 0, 0, 0, 1, 1,
                  1, 1, 0, 1, 0, 0, 0, 1,
                  1};
    // clang-format on
}

std::vector<Maze::RemoveWallAction> Maze::GetNeighbours(Point cell) const {
    std::vector<RemoveWallAction> neighbours;
    if (cell.X > 0) neighbours.push_back({{cell.X - 1, cell.Y}, Left});
    if (cell.Y > 0) neighbours.push_back({{cell.X, cell.Y - 1}, Top});
    if (cell.X < _width - 1) neighbours.push_back({{cell.X + 1, cell.Y}, Right});
    if (cell.Y < _height - 1) neighbours.push_back({{cell.X, cell.Y + 1}, Bottom});
    return neighbours;
}

void Maze::ReMaze() {
    // Also clears the Visited bits of the last maze; with them still set, the walk would open
    // nothing.
    _cells.assign(_width * _height, Initial);
    VisitCell({_rng.Next(_width), _rng.Next(_height)});
}

void Maze::VisitCell(Point cell) {
    Item(cell) |= Visited;
    Shuffle neighbours(GetNeighbours(cell), _rng);
    while (const auto next = neighbours.Next()) {
        // Tested only now, since the recursion through an earlier neighbour may have reached this
        // one meanwhile.
        if (Item(next->Neighbour) & Visited) continue;
        Item(cell) &= ~next->Wall;
        // A wall is stored in both cells: opening Right (2) here must clear Left (8) there.
        Item(next->Neighbour) &= ~OppositeWall(next->Wall);
        VisitCell(next->Neighbour);
    }
}

}  // namespace fluffin
