#pragma once

#include <array>
#include <vector>

#include "actiongames/pipes/PipeConnectPipe.h"

namespace fluffin {

/// The pipes between the valve, above cell 0, and the goal pipe, below a cell of the bottom row.
class PipeBoard {
public:
    using Side = PipeMaze::CellState;

    static constexpr int PIPE_ROW_MAX = 6;
    static constexpr int PIPE_COLUMN_MAX = 6;
    static constexpr int PIPE_MAX = PIPE_ROW_MAX * PIPE_COLUMN_MAX;

    /// A cell of the maze's own way to the goal.
    struct GoalRoute {
        int cell;
        Side entry, exit;
    };
    /// A cell that the water passes, and its piece as it lay at that moment.
    struct Route {
        int cell;
        PipeConnectPipe pipe;
    };

    /// Random pieces, but for the first.
    PipeBoard();

    /// A new maze and goal. The pieces change their types, and turn only where the way would already be joined.
    void InitializePipes();
    /// Follows the water from the valve, through any pieces; true when it reaches the goal pipe.
    bool CheckConnectGoal();

    PipeConnectPipe& Pipe(int cell) { return m_Pipes.at(cell); }
    const PipeConnectPipe& Pipe(int cell) const { return m_Pipes.at(cell); }
    int Goal() const { return m_Goal; }
    /// Both begin at the valve.
    const std::vector<GoalRoute>& BestAnswer() const { return m_BestAnswer; }
    const std::vector<Route>& ConnectedRoute() const { return m_ConnectedRoute; }

private:
    void CreateRandomizeMap();
    void ConvertMazeToPipe();
    bool CheckNext(int cell, Side entry);
    void ShuffleGoalRoute();

    std::array<PipeConnectPipe, PIPE_MAX> m_Pipes;
    PipeMaze m_Maze{PIPE_COLUMN_MAX, PIPE_ROW_MAX};
    int m_Goal = PIPE_MAX - 1;
    std::vector<GoalRoute> m_BestAnswer;
    std::vector<Route> m_ConnectedRoute;
};

}  // namespace fluffin
