#pragma once

namespace fluffin {

class Driver;

/// Taps, drags and types at random for about so many frames, mostly on what is visible.
void PlayAtRandom(Driver& driver, int frames);

}  // namespace fluffin
