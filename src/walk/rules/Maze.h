#pragma once

#include <vector>

#include "walk/rules/MazeWalls.h"

namespace fluffin {

/// Carves perfect mazes, with exactly one way between any two cells, and keeps the walls of the latest.
class Maze : public MazeWalls {
public:
    Maze(int width, int height) : _width(width), _height(height) {}

    /// Carves a new maze.
    void Display();
    /// Takes the fixed maze of the first walk.
    void TutorialDisplay();

private:
    enum CellState { Top = 1, Right = 2, Bottom = 4, Left = 8, Visited = 128, Initial = Top | Right | Bottom | Left };

    struct Point {
        int X, Y;
    };

    struct RemoveWallAction {
        Point Neighbour;
        CellState Wall;
    };

    static int OppositeWall(int wall) { return (wall >> 2 | wall << 2) & Initial; }

    int& Item(Point cell) { return _cells.at(cell.X + cell.Y * _width); }
    std::vector<RemoveWallAction> GetNeighbours(Point cell) const;
    void ReMaze();
    void VisitCell(Point cell);

    std::vector<int> _cells;
    int _width;
    int _height;
    RandomGenerator _rng;
};

}  // namespace fluffin
