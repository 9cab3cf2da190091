/*
 * Holds the tiles of a deal and decides which are free and which match. Tiles are never erased,
 * only marked as removed, so an index stays valid for the whole deal. The list of free tiles is
 * stored, and i_CanTouchPai has to rebuild it whenever a tile goes.
 */
#include "minigames/stacked/TileStack.h"

#include <algorithm>

#include "frame/utility/JudgementUtility.h"
#include "minigames/frame/pieces/Lots.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace fluffin {
namespace {

/// The share of a tile's size within which a higher one covers it.
constexpr float kCoverRate = 0.6f;

}  // namespace

TileStack::TileStack(const TileSet& set, Stage stage) : m_Set(set) {
    std::ranges::stable_sort(stage, {}, &TilePlace::level);
    // With 4 copies, tiles 0 to 3 get type 0 and tiles 4 to 7 type 1. Mix only swaps types, so
    // these numbers hold afterwards.
    for (int i = 0; i < std::ssize(stage); ++i) m_Tiles.push_back({stage.at(i), i / set.copies});
    Mix();
    // Shuffle reads the list of free tiles, so it must be built first.
    i_CanTouchPai();
    if (set.isFirstPairEnsured) Shuffle();
}

bool TileStack::isCheckDelete(int first, int second) const {
    return first != second && m_Tiles.at(first).type == m_Tiles.at(second).type;
}

std::optional<std::pair<int, int>> TileStack::FindFreePair() const {
    for (const int first : m_CanTouchObject) {
        for (const int second : m_CanTouchObject) {
            if (isCheckDelete(first, second)) return std::pair(first, second);
        }
    }
    return std::nullopt;
}

void TileStack::Remove(int first, int second) {
    m_Tiles.at(first).isRemoved = true;
    m_Tiles.at(second).isRemoved = true;
    i_CanTouchPai();
}

void TileStack::Shuffle() {
    // Mixing doesn't change which tiles are free, so without the size test a lone free tile would
    // use up all the mixes for nothing. Nothing is mixed if a pair is already free.
    for (int mixes = 0; m_CanTouchObject.size() >= 2 && !FindFreePair(); ++mixes) {
        if (mixes == m_Set.mostMixes) {
            Log::Line("限界っすあねさん");
            return;
        }
        Mix();
    }
}

void TileStack::Mix() {
    std::vector<int*> types;
    for (Tile& tile : m_Tiles) {
        if (!tile.isRemoved) types.push_back(&tile.type);
    }
    // The pointers lead into m_Tiles, so each swap exchanges pictures between remaining tiles
    // while their places stay put.
    for (int* type : types) std::swap(*type, *AnyOf(types));
}

bool TileStack::isCovered(const Tile& tile) const {
    return std::ranges::any_of(m_Tiles, [&](const Tile& other) {
        // Tiles on the same level never cover each other, however close they lie.
        return !other.isRemoved && other.place.level > tile.place.level &&
               JudgementUtility::JudgementVector2ToVector2(tile.place.position, other.place.position, m_Set.tileSize,
                                                           m_Set.tileSize, kCoverRate);
    });
}

void TileStack::i_CanTouchPai() {
    m_CanTouchObject.clear();
    // Going up by index leaves the list sorted, which callers may use for a binary search.
    for (int index = 0; index < std::ssize(m_Tiles); ++index) {
        const Tile& tile = m_Tiles.at(index);
        if (!tile.isRemoved && !isCovered(tile)) m_CanTouchObject.push_back(index);
    }
}

}  // namespace fluffin
