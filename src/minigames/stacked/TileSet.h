#pragma once

#include <glm/vec2.hpp>
#include <limits>
#include <string_view>

namespace fluffin {

/// All that differs between the rules of the two stacked games.
struct TileSet {
    int types = 0;
    int copies = 0;
    glm::vec2 tileSize{};
    /// How far a sprite stands above its tile's position.
    float BASE_HEIGHT = 0;
    /// The frame of type 0.
    int PAI_TYPE_BASE = 0;
    std::string_view stageFolder;
    /// The files are "stage1", "stage2" and so on.
    int stageCount = 0;
    /// A deal is mixed again until a pair is free.
    bool isFirstPairEnsured = false;
    int mostMixes = std::numeric_limits<int>::max();
    std::string_view shuffleSound{};

    constexpr int TileCount() const { return types * copies; }
};

inline constexpr TileSet kHongKongTiles{
    .types = 34,
    .copies = 4,
    .tileSize = {42, 60},
    .BASE_HEIGHT = 2,
    .PAI_TYPE_BASE = 1,
    .stageFolder = "MiniGameData/HongKong/",
    .stageCount = 4,
    .shuffleSound = "TOUCH_YES",
};

inline constexpr TileSet kPokeTwoCards{
    .types = 54,
    .copies = 2,
    .tileSize = {56, 80},
    .BASE_HEIGHT = -11,
    .PAI_TYPE_BASE = 0,
    .stageFolder = "MiniGameData/PokeTwo/",
    .stageCount = 2,
    .isFirstPairEnsured = true,
    .mostMixes = 499,
};

}  // namespace fluffin
