#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace fluffin {

/// The honeycomb of the soap bubble game. A cell's index is column + row x width, with row 0 at the bottom.
class BubbleField {
public:
    static constexpr int width = 10;
    static constexpr int height = 18;
    static constexpr int kCells = width * height;
    static constexpr int UsedBabbleType = 4;
    static constexpr float BABBLE_SIZE = 48;
    static constexpr float BABBLE_HALF_SIZE = 24;
    static constexpr float BABBLE_SPECIAL_DISTY = 42;  ///< From row to row.
    static constexpr float kWallX = 216;               ///< How far from the middle a bubble's centre can get.

    struct Babble {
        int color = 0;
        bool isOccupied = false;
        /// Cut loose and on its way out; it holds its cell until `RemoveFallen`.
        bool isFall = false;
    };

    static constexpr int Index(int row, int column) { return column + row * width; }

    /// Sets up the field that a play starts with.
    void Deal();
    const Babble& At(int cell) const { return m_BabblesList.at(cell); }
    void Put(int cell, int color) { m_BabblesList.at(cell) = {.color = color, .isOccupied = true}; }
    Vec2 Position(int cell) const;

    /// Where a shot that has just moved between these points sticks, if it does.
    std::optional<int> LandingCell(Vec2 from, Vec2 to) const;
    /// One of the colours that are in play.
    int BulletRottery() const;
    /// The first bubble in the row that ends the play.
    std::optional<int> FatalCell() const;

    /// The cell and those of its colour that hang together with it, in list order; none if they are fewer than three.
    std::vector<int> FindGroup(int start) const;
    void Remove(int cell) { m_BabblesList.at(cell).isOccupied = false; }
    /// The bubbles in and below the row that ends the play.
    std::vector<int> LowBubbles() const;
    /// Marks the bubbles that the top no longer holds as falling, and lists them.
    std::vector<int> FallCheckAdvance();
    bool hasFalling() const;
    void RemoveFallen();

    void StartDrop();
    bool isDropping() const { return FallActivate; }
    /// One frame of a drop. Its last frame lets new bubbles in at the top.
    void AdvanceDrop();

private:
    bool isShifted(int row) const { return row % 2 != HighLevel; }
    std::vector<int> Neighbours(int cell) const;
    std::optional<int> CellAt(Vec2 point) const;
    bool isTouchingBubble(Vec2 shot) const;
    void FillTopRow();
    void RecycleBottomRow();

    std::array<Babble, kCells> m_BabblesList;
    int HighLevel = 0;  ///< The parity of the rows that are not shifted; it flips with each drop.
    bool FallActivate = false;
    int FallActivateCount = 0;  ///< Frames of the drop.
};

}  // namespace fluffin
