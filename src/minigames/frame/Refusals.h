#pragma once

#include "texts/Text.h"

namespace fluffin {

// Why a game cannot start. Each opens a panel of the currency window over the current state.

void RefuseWithNotice(TextKey message, TextKey title);
void RefuseForLackOfCoins();

}  // namespace fluffin
