#pragma once

#include <unordered_map>

#include "platform/core/Math.h"

namespace fluffin {

/// One texture of all the letters in use, filled as they are asked for.
class GlyphAtlas {
public:
    struct Glyph {
        /// In pixels from the pen, with y up.
        Rect box;
        /// In fractions of the texture.
        Rect area;
    };

    static GlyphAtlas& Get();

    /// Empty when the atlas is full.
    Glyph Find(char32_t character, int pixelSize, float outline);
    unsigned GlName() const { return m_GlName; }

    /// Empties an atlas that had to turn a letter away, growing it if it can, and tells whether it did: the frame must
    /// then be drawn again.
    bool ResetIfFull();

private:
    GlyphAtlas();
    void MakeTexture(int side);

    unsigned m_GlName = 0;
    int m_Side = 0;
    std::unordered_map<uint64_t, Glyph> m_Glyphs;
    glm::ivec2 m_Pen{0};
    int m_RowHeight = 0;
    bool m_isFull = false;
};

}  // namespace fluffin
