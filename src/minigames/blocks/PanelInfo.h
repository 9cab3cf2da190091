#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

namespace fluffin {

/// The shape of a piece in the block placing game.
struct PanelInfo {
    int m_PanelWidth = 0;
    /// Row by row from the top; '#' is a block.
    std::string_view m_PanelFormat;
    int m_FrameIndex = 0;

    int Height() const { return static_cast<int>(m_PanelFormat.size()) / m_PanelWidth; }
    /// The column and row of each block, from the top left of its bounding box.
    std::vector<glm::ivec2> Blocks() const;
};

extern const std::array<PanelInfo, 19> PANEL_TYPES;

}  // namespace fluffin
