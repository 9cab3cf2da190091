/*
 * Works out which sides a piece opens, from a table by type and quarter turn, and picks the type
 * for a set of sides.
 */
#include "actiongames/pipes/PipeConnectPipe.h"

#include <array>

namespace fluffin {
namespace {

using enum PipeMaze::CellState;

/// By type and quarter turn.
constexpr std::array<std::array<int, 4>, PipeConnectPipe::kTypes> kOpenings = {{
    {Left | Right, Top | Bottom, Left | Right, Top | Bottom},
    {Top | Right, Top | Left, Bottom | Left, Bottom | Right},
    {Bottom | Right, Top | Right, Top | Left, Bottom | Left},
}};

}  // namespace

ePIPE_TYPE PipeConnectPipe::TypeFor(int sides) {
    if (sides == (Left | Right) || sides == (Top | Bottom)) return ePIPE_TYPE::eSTRAIGHT;
    if (sides == (Right | Bottom) || sides == (Top | Left)) return ePIPE_TYPE::eORTHOGONAL;
    return ePIPE_TYPE::eCURV;
}

int PipeConnectPipe::Openings() const {
    return kOpenings.at(static_cast<int>(pipeType)).at(rotation / kQuarterTurn);
}

// The two bends of a curve are half a turn apart and together cover the four sides. At rotation 0
// it opens Bottom and Right, so water from Top turns it to 180, which opens Top and Left.
bool PipeConnectPipe::Admit(Side entry) {
    if (pipeType == ePIPE_TYPE::eCURV && !isOpenAt(entry)) Turn(2 * kQuarterTurn);
    return isOpenAt(entry);
}

}  // namespace fluffin
