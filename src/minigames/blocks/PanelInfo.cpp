#include "minigames/blocks/PanelInfo.h"

namespace fluffin {
namespace {

enum Frame { eSingle = 2, eBar, ePost, eSmallCorner, eLargeCorner, eSmallSquare, eLargeSquare };

}  // namespace

// clang-format off
const std::array<PanelInfo, 19> PANEL_TYPES = {{
    {1, "#", eSingle},
    {2, "##", eBar},
    {3, "###", eBar},
    {4, "####", eBar},
    {5, "#####", eBar},
    {1, "##", ePost},
    {1, "###", ePost},
    {1, "####", ePost},
    {1, "#####", ePost},
    {2, ".#" "##", eSmallCorner},
    {2, "#." "##", eSmallCorner},
    {2, "##" ".#", eSmallCorner},
    {2, "##" "#.", eSmallCorner},
    {3, "..#" "..#" "###", eLargeCorner},
    {3, "#.." "#.." "###", eLargeCorner},
    {3, "###" "..#" "..#", eLargeCorner},
    {3, "###" "#.." "#..", eLargeCorner},
    {2, "##" "##", eSmallSquare},
    {3, "###" "###" "###", eLargeSquare},
}};
// clang-format on

std::vector<glm::ivec2> PanelInfo::Blocks() const {
    std::vector<glm::ivec2> blocks;
    for (int i = 0; i < std::ssize(m_PanelFormat); ++i) {
        if (m_PanelFormat.at(i) == '#') blocks.emplace_back(i % m_PanelWidth, i / m_PanelWidth);
    }
    return blocks;
}

}  // namespace fluffin
