#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

/// The game's typeface: M PLUS 2 bold, with a second font for the few signs that it lacks.
namespace fluffin::Font {

/// A font that the game looks for: through fontconfig by family, weight and the letters that it must draw, and
/// otherwise at the file where its Debian package puts it.
struct Wanted {
    const char* family;
    /// In fontconfig's scale, where 200 is bold.
    int weight;
    std::u32string_view letters;
    const char* file;
    const char* package;
};

/// The font's file. Throws with a sentence for the player that names the package when there is none.
std::string Find(const Wanted& font);

/// Begins to open the fonts on a thread of their own, so that the rest of the start goes on beside it. Called once,
/// from the main thread; the first text that needs them waits for them.
void BeginLoading();
/// Opens the fonts, once, or waits until they are open. Throws with a sentence for the player when the first is
/// missing.
void Load();
/// Waits until the loading that has begun has ended, whatever came of it, as the process must before it exits.
void AwaitLoading();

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
