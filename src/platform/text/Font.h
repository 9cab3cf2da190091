#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

/// The game's typeface: M PLUS 2 bold, with a second font for the few signs that it lacks.
namespace fluffin::Font {

/// In shares of the font size.
float Advance(char32_t character);

/// Whether one of the two fonts has the character; any other is drawn as a blank box.
bool isDrawable(char32_t character);

/// Coverage, one byte a pixel, the top row first.
struct Bitmap {
    glm::ivec2 size{0};
    /// The top left corner, from the pen on the baseline, with y up.
    glm::ivec2 corner{0};
    std::vector<uint8_t> coverage;
};

/// The character at a font size in pixels, or with an `outline` above 0, the band of that width around it.
Bitmap Render(char32_t character, int pixelSize, float outline);

}  // namespace fluffin::Font
