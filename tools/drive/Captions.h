#pragma once

#include <string>
#include <vector>

#include "drive/Driver.h"

namespace fluffin {

/// The captions on buttons that a player could not read whole: letters that run past the button's face, or that a
/// badge or an icon on the same button cuts into. Each is told as "caption: how it misses". A button is a sprite that
/// shows one of the shared button faces; `visible` is what `Driver::Visible` gives, back to front.
std::vector<std::string> MisfitCaptions(const std::vector<Driver::Seen>& visible);

}  // namespace fluffin
