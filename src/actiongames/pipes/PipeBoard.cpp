#include "actiongames/pipes/PipeBoard.h"

#include "platform/core/Log.h"

namespace fluffin {

using enum PipeMaze::CellState;

PipeBoard::PipeBoard() {
    for (int cell = 1; cell < PIPE_MAX; ++cell) {
        Pipe(cell).rotation = PipeConnectPipe::kQuarterTurn * Random::Range(0, 4);
        Pipe(cell).pipeType = static_cast<ePIPE_TYPE>(Random::Range(0, PipeConnectPipe::kTypes));
    }
}

void PipeBoard::InitializePipes() {
    CreateRandomizeMap();
    ConvertMazeToPipe();
    ShuffleGoalRoute();

    for (int cell = 0; cell < PIPE_MAX; ++cell) Pipe(cell).pipeType = PipeConnectPipe::TypeFor(m_Maze.Walls(cell));
    for (const auto& [cell, entry, exit] : m_BestAnswer) Pipe(cell).pipeType = PipeConnectPipe::TypeFor(entry | exit);
}

/// The goal is in the bottom row, but never straight below the valve.
void PipeBoard::CreateRandomizeMap() {
    m_Goal = PIPE_MAX - PIPE_COLUMN_MAX + Random::Range(1, PIPE_COLUMN_MAX);
    m_Maze = PipeMaze(PIPE_COLUMN_MAX, PIPE_ROW_MAX);
}

void PipeBoard::ConvertMazeToPipe() {
    Log::Line("探索開始");
    m_BestAnswer.clear();
    if (!CheckNext(0, Top)) Log::Line("なぜかゴールルートが見つからない");
}

/// Extends `m_BestAnswer` from this cell to the goal. The maze has no loops, so it is enough never to turn back.
bool PipeBoard::CheckNext(int cell, Side entry) {
    if (cell == m_Goal) {
        m_BestAnswer.push_back({cell, entry, Bottom});
        return true;
    }
    for (const Side exit : {Top, Left, Right, Bottom}) {
        const std::optional<int> next = m_Maze.Neighbour(cell, exit);
        if (exit == entry || !next || m_Maze.HasFlag(cell, exit)) continue;
        m_BestAnswer.push_back({cell, entry, exit});
        if (CheckNext(*next, PipeMaze::OppositeWall(exit))) return true;
        m_BestAnswer.pop_back();
    }
    return false;
}

void PipeBoard::ShuffleGoalRoute() {
    bool isFed = true;
    for (const auto& [cell, entry, exit] : m_BestAnswer) {
        if (isFed && Pipe(cell).Admit(entry)) Pipe(cell).Turn(PipeConnectPipe::kQuarterTurn);
        isFed = Pipe(cell).isOpenAt(exit);
    }
}

/// No pipe forks, so water that starts at the valve cannot run in a circle.
bool PipeBoard::CheckConnectGoal() {
    m_ConnectedRoute.clear();
    std::optional<int> cell = 0;
    Side entry = Top;
    while (cell && Pipe(*cell).Admit(entry)) {
        m_ConnectedRoute.push_back({*cell, Pipe(*cell)});
        const Side exit = Pipe(*cell).GetPipeDirection(entry);
        if (cell == m_Goal && exit == Bottom) return true;
        cell = m_Maze.Neighbour(*cell, exit);
        entry = PipeMaze::OppositeWall(exit);
    }
    return false;
}

}  // namespace fluffin
