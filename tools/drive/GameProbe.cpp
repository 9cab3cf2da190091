#include "drive/GameProbe.h"

namespace fluffin {

std::optional<GameProbe> GameProbe::Take() {
    return std::nullopt;
}

}  // namespace fluffin
