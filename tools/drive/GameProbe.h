#pragma once

#include <optional>
#include <string>

namespace fluffin {

/// What scripts can ask about the game itself.
struct GameProbe {
    /// None in a scene without the game.
    static std::optional<GameProbe> Take();

    /// Such as "eMainManu" and "eMAINGAME_MODE".
    std::string state;
    std::string mode;
    int coins = 0;
    int leads = 0;
};

}  // namespace fluffin
