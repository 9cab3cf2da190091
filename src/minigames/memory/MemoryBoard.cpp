#include "minigames/memory/MemoryBoard.h"

#include <algorithm>
#include <array>

#include "minigames/frame/pieces/Lots.h"

namespace fluffin {
namespace {

constexpr float kPitch = 120;

/// Columns and rows. The last board repeats until the time is up.
constexpr std::array<CentredGrid, 6> kBoards = {
    {{2, 2, kPitch}, {2, 3, kPitch}, {3, 2, kPitch}, {3, 4, kPitch}, {4, 3, kPitch}, {4, 4, kPitch}}};

}  // namespace

MemoryBoard::MemoryBoard(int number) : m_Grid(kBoards[std::min<size_t>(number, kBoards.size() - 1)]) {
    std::vector<int> faces = NumbersBelow(MAX_TYPE);
    std::vector<int> deck;
    for (int pair = 0; pair < m_Grid.CellCount() / 2; ++pair) deck.insert(deck.end(), 2, DrawLot(faces));
    while (!deck.empty()) m_Faces.push_back(DrawLot(deck));
}

}  // namespace fluffin
