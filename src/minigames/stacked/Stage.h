#pragma once

#include <optional>
#include <vector>

#include "minigames/stacked/TileSet.h"

namespace fluffin {

struct TilePlace {
    /// Decides what covers what.
    glm::vec2 position{};
    /// 0 is the bottom.
    int level = 0;
    /// Where its sprite stands.
    glm::vec2 home{};
};

/// The figure in which the tiles of a deal lie.
using Stage = std::vector<TilePlace>;

/// Reads a row of "x,y,level" for each tile of the set, and ignores further rows. Logs what is wrong and gives none.
std::optional<Stage> ParseStage(const TileSet& set, std::string_view text);
/// Stages count from 1.
std::optional<Stage> LoadHonkonDate(const TileSet& set, int number);

}  // namespace fluffin
