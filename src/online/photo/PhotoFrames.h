#pragma once

#include <vector>

#include "platform/time/DateTime.h"

namespace fluffin {

/// The numbers of the photo frames that are in season, in the order in which they are offered.
std::vector<int> PhotoFramesAt(DateTime now);

}  // namespace fluffin
