/*
 * Defines the pieces of the block placing game as text patterns and turns a pattern into block
 * coordinates. The board and the pieces on screen both read their shape through Blocks(), so a
 * change to a pattern affects the rules and the picture alike.
 */
#include "minigames/blocks/PanelInfo.h"

namespace fluffin {
namespace {

// The values go into m_FrameIndex and from there to SetFrame, so their order has to match the
// frames of the block sprite.
enum Frame { eSingle = 2, eBar, ePost, eSmallCorner, eLargeCorner, eSmallSquare, eLargeSquare };

// clang-format off
constexpr PanelInfo TYPE_S_ONE{1, "#", eSingle};
// The last word of a name numbers the variants, not the blocks: this one is two blocks long.
constexpr PanelInfo TYPE_H_ONE{2, "##", eBar};
constexpr PanelInfo TYPE_H_TWO{3, "###", eBar};
constexpr PanelInfo TYPE_H_THR{4, "####", eBar};
constexpr PanelInfo TYPE_H_FOU{5, "#####", eBar};
constexpr PanelInfo TYPE_V_ONE{1, "##", ePost};
constexpr PanelInfo TYPE_V_TWO{1, "###", ePost};
constexpr PanelInfo TYPE_V_THR{1, "####", ePost};
constexpr PanelInfo TYPE_V_FOU{1, "#####", ePost};
// Adjacent literals join into one string, here ".###", which the width of 2 cuts into rows. The
// length must be a multiple of the width.
constexpr PanelInfo TYPE_LTWO_ONE{2, ".#" "##", eSmallCorner};
constexpr PanelInfo TYPE_LTWO_TWO{2, "#." "##", eSmallCorner};
constexpr PanelInfo TYPE_LTWO_THR{2, "##" ".#", eSmallCorner};
constexpr PanelInfo TYPE_LTWO_FOU{2, "##" "#.", eSmallCorner};
constexpr PanelInfo TYPE_LTHR_ONE{3, "..#" "..#" "###", eLargeCorner};
constexpr PanelInfo TYPE_LTHR_TWO{3, "#.." "#.." "###", eLargeCorner};
constexpr PanelInfo TYPE_LTHR_THR{3, "###" "..#" "..#", eLargeCorner};
constexpr PanelInfo TYPE_LTHR_FOU{3, "###" "#.." "#..", eLargeCorner};
constexpr PanelInfo TYPE_B_ONE{2, "##" "##", eSmallSquare};
constexpr PanelInfo TYPE_B_TWO{3, "###" "###" "###", eLargeSquare};
// clang-format on

}  // namespace

// The size is fixed in the header too. With fewer entries than that, the rest would have width 0,
// by which Height() divides.
const std::array<PanelInfo, 19> PANEL_TYPES = {
    TYPE_S_ONE,    TYPE_H_ONE,    TYPE_H_TWO,    TYPE_H_THR,    TYPE_H_FOU,    TYPE_V_ONE,    TYPE_V_TWO,
    TYPE_V_THR,    TYPE_V_FOU,    TYPE_LTWO_ONE, TYPE_LTWO_TWO, TYPE_LTWO_THR, TYPE_LTWO_FOU, TYPE_LTHR_ONE,
    TYPE_LTHR_TWO, TYPE_LTHR_THR, TYPE_LTHR_FOU, TYPE_B_ONE,    TYPE_B_TWO,
};

std::vector<glm::ivec2> PanelInfo::Blocks() const {
    std::vector<glm::ivec2> blocks;
    for (int i = 0; i < std::ssize(m_PanelFormat); ++i) {
        // For ".###" and width 2, the indices 1, 2 and 3 give (1, 0), (0, 1) and (1, 1).
        if (m_PanelFormat.at(i) == '#') blocks.emplace_back(i % m_PanelWidth, i / m_PanelWidth);
    }
    return blocks;
}

}  // namespace fluffin
