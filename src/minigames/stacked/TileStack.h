#pragma once

#include "minigames/stacked/Stage.h"

namespace fluffin {

/// The rules of the stacked games. A tile is known by its index, which stays the same for a whole deal.
class TileStack {
public:
    struct Tile {
        TilePlace place;
        int type = 0;
        bool isRemoved = false;
    };

    /// Lays pictures on the stage at random. Nothing ensures that the deal can be cleared.
    TileStack(const TileSet& set, Stage stage);

    /// Lowest level first, removed ones included.
    const std::vector<Tile>& Tiles() const { return m_Tiles; }
    /// The tiles that no higher one overlaps, lowest level first.
    const std::vector<int>& FreeTiles() const { return m_CanTouchObject; }
    bool isEmpty() const { return m_CanTouchObject.empty(); }
    /// Two different tiles with one picture.
    bool isCheckDelete(int first, int second) const;
    std::optional<std::pair<int, int>> FindFreePair() const;

    void Remove(int first, int second);
    /// Mixes the pictures on the board until a pair is free, or the set's limit is reached.
    void Shuffle();

private:
    void Mix();
    bool isCovered(const Tile& tile) const;
    void i_CanTouchPai();

    TileSet m_Set;
    std::vector<Tile> m_Tiles;
    std::vector<int> m_CanTouchObject;
};

}  // namespace fluffin
