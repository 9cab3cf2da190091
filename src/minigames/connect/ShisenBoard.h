#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <vector>

namespace fluffin {

/// The tiles of the connection game. A cell's number is column + row * width, with row 0 at the bottom.
/// The outermost ring stays empty, so that paths can run around the tiles.
class ShisenBoard {
public:
    static constexpr int kWidth = 8;
    static constexpr int kHeight = 12;
    static constexpr int kCellCount = kWidth * kHeight;
    static constexpr int TYPE_MAX = 15;
    static constexpr int kEmpty = -1;

    /// One straight part of a path.
    struct RootInfos {
        glm::ivec2 root_Dir;  ///< One cell's step.
        int Step;             ///< The length in cells.

        bool operator==(const RootInfos&) const = default;
    };
    using Path = std::vector<RootInfos>;

    ShisenBoard() { m_Pictures.fill(kEmpty); }

    /// Fills the board with ten pictures, six tiles of each.
    void i_CardShuffle();
    /// Exchanges the pictures of the remaining tiles in random pairs.
    void i_ShuffleCard();
    /// A path of at most two turns through empty cells; empty if there is none. The pictures are not compared.
    Path i_VanishCheck(int firstCell, int secondCell) const;

    int Picture(int cell) const { return m_Pictures.at(cell); }
    void SetPicture(int cell, int picture) { m_Pictures.at(cell) = picture; }
    bool isTile(int cell) const { return Picture(cell) != kEmpty; }
    bool isCleared() const;

private:
    bool isFree(glm::ivec2 at) const;
    bool Walk(glm::ivec2 from, glm::ivec2 direction, glm::ivec2 goal, Path& path) const;

    std::array<int, kCellCount> m_Pictures;
};

}  // namespace fluffin
