/*
 * Draws the picture and the odd cell at random for a grid chosen by the pattern.
 */
#include "minigames/oddoneout/OddQuestion.h"

#include <algorithm>
#include <array>

#include "platform/core/Random.h"

namespace fluffin {
namespace {

constexpr float kPitch = 80;

/// Columns and rows.
constexpr std::array<CentredGrid, 4> kPatterns = {{{2, 2, kPitch}, {2, 3, kPitch}, {3, 3, kPitch}, {5, 5, kPitch}}};

}  // namespace

// m_Grid must stay declared before m_OddCell, whose range is taken from its cell count.
OddQuestion::OddQuestion(int pattern)
    : m_Grid(kPatterns[std::min<size_t>(pattern, kPatterns.size() - 1)]),
      m_Picture(Random::Range(0, DIFF_TYPE_MAX)),
      m_OddCell(Random::Range(0, m_Grid.CellCount())) {}

}  // namespace fluffin
