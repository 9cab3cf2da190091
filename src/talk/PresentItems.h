#pragma once

#include <vector>

#include "frame/consts/Items.h"
#include "platform/core/Math.h"
#include "talk/CalenderEvent.h"

namespace fluffin {

struct PresentItem {
    Consts::eItemTypes type;
    int code;
};

/// What is in a present of that kind: food first, then toys, bath goods and medicine.
std::vector<PresentItem> PresentItems(CalenderEvent::eGET_ITEM_ID kind, bool isCat);

}  // namespace fluffin
