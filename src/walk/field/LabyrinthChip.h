#pragma once

#include "platform/sprites/Sprite.h"

namespace fluffin {

/// One chip of the floor. It takes a footprint when the piece enters it, and closes when the piece leaves.
class LabyrinthChip {
public:
    explicit LabyrinthChip(Ref<Sprite> sprite) : ChipSpr(sprite) {}

    /// Open again, with the plain floor of that round.
    void SetReset(int round);
    /// Shows the footprint with a bounce, unless it is there already.
    void SetUpdown();
    void SetNotAnimation() { m_isClosed = true; }
    bool CheckGO() const { return !m_isClosed; }
    void ExecUpdate();

    Ref<Sprite> ChipSpr;

private:
    int Number = 0;  ///< The frame of the plain floor; the footprint's is the next.
    bool m_isClosed = false;
    bool m_Updown = false;
    float m_ProductCount = 0;
};

}  // namespace fluffin
