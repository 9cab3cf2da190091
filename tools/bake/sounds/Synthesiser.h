#pragma once

#include <string>

#include "bake/sounds/Sound.h"

namespace fluffin::bake {

/// Values spread evenly over a sound's length, with a smooth glide from each to the next.
struct Contour {
    /// `progress` runs from 0 to 1.
    float At(float progress) const;

    std::vector<float> points;
};

/// What every synthesised sound has.
struct Gesture {
    float seconds = 0;
    /// In hertz.
    Contour pitch;
    Contour volume;
};

/// What makes a gesture a bark or a mew.
struct Throat {
    /// The shapes that the mouth passes through, from "aeiou" and "m" for a closed one.
    std::string vowels;
    /// How much higher its resonances lie than a grown person's.
    float smallness = 1;
    /// Both from 0 to 1.
    float breath = 0;
    float growl = 0;
    /// The depth of the quaver, as a fraction of the pitch.
    float quaver = 0;
};

Sound Tone(const Gesture& gesture);
/// Noise in a band around the pitch; the higher the `focus`, the narrower.
Sound Noise(const Gesture& gesture, float focus, unsigned seed);
Sound Cry(const Gesture& gesture, const Throat& throat, unsigned seed);

}  // namespace fluffin::bake
