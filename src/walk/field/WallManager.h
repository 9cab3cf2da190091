#pragma once

#include <vector>

#include "platform/sprites/Sprite.h"

namespace fluffin {

struct MazeWalls;

/// Draws the maze's walls, the gate over its goal and the scenery around it.
class WallManager {
public:
    /// Shows these walls in the look of that round, with the gate shut. The sprites are made at the first call.
    void Initialize(const MazeWalls& walls, int round);
    /// Leaves a gap under the start.
    void SetStartPositionSetting(int chip);
    /// Leaves a gap over the goal and puts the gate there.
    void SetGoalPositionSetting(int chip);
    void OpenGate();
    /// Switches all its sprites.
    void WallActivateSwitch(bool isActive);

private:
    void CreateSprites();

    /// Indexed like the lists of `MazeWalls`.
    std::vector<Ref<Sprite>> m_WallHorizonChipsList;
    std::vector<Ref<Sprite>> m_WallPerpenChipsList;
    Ref<Sprite> m_Back;
    Ref<Sprite> m_Gate;
    Ref<Sprite> m_BigWall;
};

}  // namespace fluffin
