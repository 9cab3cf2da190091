#pragma once

namespace fluffin {

class Driver;

/// Whether the buttons that close a window or leave a screen are sought or shunned.
enum class Roaming { eWander, eStay };

/// Taps, drags and types at random for about so many frames, mostly on what is visible.
void PlayAtRandom(Driver& driver, int frames, Roaming roaming = Roaming::eWander);

}  // namespace fluffin
