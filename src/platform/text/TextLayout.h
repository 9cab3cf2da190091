#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace fluffin {

class SpriteBatch;

/// A text set in lines. Positions count from the bottom left of the whole.
struct TextLayout {
    struct Options {
        float fontSize = 20;
        float lineSpacing = 1.25f;
        /// 0 left, 0.5 centred, 1 right.
        float alignment = 0.5f;
        /// The text shrinks to fit. A side of 0 sets no limit.
        Vec2 box{0};
        /// Breaks lines at the box's width before shrinking.
        bool isWrapped = false;
    };
    struct Letter {
        char32_t character;
        Vec2 pen;
    };

    TextLayout(std::string_view text, const Options& options);

    /// Draws in the batch's present placement, with the bottom left at `corner`. `zoom` is about how much that
    /// placement enlarges; an `outline` above 0 draws a band of that width around the letters instead.
    void Draw(SpriteBatch& batch, Vec2 corner, float zoom, float outline, Color color) const;

    /// After shrinking.
    float fontSize = 0;
    Vec2 size{0};
    std::vector<Letter> letters;
};

}  // namespace fluffin
