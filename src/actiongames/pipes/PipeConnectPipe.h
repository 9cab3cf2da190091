#pragma once

#include "actiongames/pipes/PipeMaze.h"

namespace fluffin {

/// A curve has two bends back to back, so it takes water from any side.
enum class ePIPE_TYPE { eSTRAIGHT, eORTHOGONAL, eCURV };

/// One piece of the pipe game.
struct PipeConnectPipe {
    using Side = PipeMaze::CellState;
    static constexpr int kQuarterTurn = 90;
    static constexpr int kTypes = 3;

    /// The piece that suits a cell with this set of sides.
    static ePIPE_TYPE TypeFor(int sides);

    /// The two open sides; of a curve, those of the bend that faces the water.
    int Openings() const;
    bool isOpenAt(Side side) const { return Openings() & side; }
    void Turn(int degrees) { rotation = (rotation + degrees) % 360; }
    /// Whether water gets in at that side. A curve first turns the right bend to it, which doesn't change its look.
    bool Admit(Side entry);
    /// Where admitted water comes out.
    Side GetPipeDirection(Side entry) const { return Side(Openings() & ~entry); }

    ePIPE_TYPE pipeType = ePIPE_TYPE::eSTRAIGHT;
    int rotation = 0;  ///< 0, 90, 180 or 270, counter-clockwise.
};

}  // namespace fluffin
