#pragma once

#include <functional>

#include "platform/sprites/Sprite.h"
#include "walk/rules/Chips.h"
#include "walk/rules/Haul.h"

namespace fluffin {

/// The piece that stands for the pet in the maze. It follows the finger, by at most one chip a frame.
class PlayerManager {
public:
    /// Says whether a side of a chip has a wall.
    using WallTest = std::function<bool(int chip, Side side)>;

    /// Shows it at rest on that chip. Its sprite is made at the first call.
    void Initalize(int chip, int breed);
    void SetPleyerVisible(bool isVisible) { FalsePlayer->SetVisible(isVisible); }
    /// One frame of being dragged.
    void i_PlayerCtrlTouch(const WallTest& isWall);
    /// Puts the picture back on its chip, at its normal size.
    void FakePlayerDefaultPosition();
    /// True when every side has a wall or a chip that is already walked.
    bool i_CheckMateCheck(const WallTest& isWall) const;

    int Chip() const { return ChipNum; }
    Ref<Sprite> Picture() const { return FalsePlayer; }

    Haul m_Haul;

private:
    bool isOpen(Side side, const WallTest& isWall) const;
    void MovePlayer2(Vec2 toFinger, const WallTest& isWall);

    int ChipNum = 0;
    /// It leans from the chip towards the finger.
    Ref<Sprite> FalsePlayer;
};

}  // namespace fluffin
