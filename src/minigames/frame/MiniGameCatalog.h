#pragma once

#include <string_view>

#include "frame/consts/MiniGames.h"
#include "platform/core/Math.h"
#include "texts/Text.h"

namespace fluffin {

struct MiniGameInfo;

using eMiniGameIDs = Consts::eMiniGameIDs;

struct MiniGameEntry {
    /// The game's class and its template in Main/Component/. Empty for a slot that has no game yet.
    std::string_view className;
    TextKey title;
    TextKey rules{};
};

const MiniGameEntry& MiniGameEntryOf(eMiniGameIDs id);
/// The game's row of the MiniGame table.
const MiniGameInfo& MiniGameInfoOf(eMiniGameIDs id);

}  // namespace fluffin
