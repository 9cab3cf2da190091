/*
 * Keeps rendered letters in a single texture, so that each combination of character, size and
 * outline is drawn by `Font::Render` once. `Find` packs new letters from left to right in rows and
 * gives back where they lie. When one does not fit, it marks the atlas full and turns new letters
 * away until `ResetIfFull` empties it, after which the frame has to be drawn again.
 */
#include "platform/text/GlyphAtlas.h"

#include <utility>

#include "platform/graphics/Gl.h"
#include "platform/text/Font.h"

namespace fluffin {
namespace {

/// A screen's letters mostly fit the first side; the atlas doubles it once they do not.
constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 2048;
/// Clear pixels around each letter, for the filter to fade into.
constexpr int kMargin = 2;
constexpr int kOutlineStepsPerPixel = 4;

}  // namespace

GlyphAtlas& GlyphAtlas::Get() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() {
    MakeTexture(kFirstSide);
}

void GlyphAtlas::MakeTexture(int side) {
    // Storage from `glTexStorage2D` cannot be resized, so growing means a new texture.
    if (m_GlName) glDeleteTextures(1, &m_GlName);
    m_GlName = Gl::NewTexture();
    m_Side = side;
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, side, side);
    // Coverage in all four channels is premultiplied white.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t character, int pixelSize, float outline) {
    const auto outlineSteps = static_cast<uint16_t>(std::lround(outline * kOutlineStepsPerPixel));
    // The character fills the upper 32 bits, the size and the outline 16 each, so a size must stay
    // below 65536. An outline of 1.3 pixels becomes 5 steps and is rendered as 1.25.
    const uint64_t key = uint64_t{character} << 32 | static_cast<uint64_t>(pixelSize) << 16 | outlineSteps;
    if (const auto known = m_Glyphs.find(key); known != m_Glyphs.end()) return known->second;

    const Font::Bitmap bitmap = Font::Render(character, pixelSize, 1.f * outlineSteps / kOutlineStepsPerPixel);
    if (bitmap.coverage.empty()) return m_Glyphs[key] = {};
    const glm::ivec2 cell = bitmap.size + 2 * kMargin;
    if (m_Pen.x + cell.x > m_Side) m_Pen = {0, m_Pen.y + std::exchange(m_RowHeight, 0)};
    m_isFull |= m_Pen.y + cell.y > m_Side;
    // Nothing is stored for a letter turned away, so it is looked for afresh after the reset.
    if (m_isFull) return {};

    // The margin is uploaded as zeros too, which wipes what an earlier letter left there before a
    // reset.
    std::vector<uint8_t> padded(cell.x * cell.y);
    for (int y = 0; y < bitmap.size.y; ++y) {
        std::copy_n(&bitmap.coverage[y * bitmap.size.x], bitmap.size.x, &padded[(y + kMargin) * cell.x + kMargin]);
    }
    glBindTexture(GL_TEXTURE_2D, m_GlName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, m_Pen.x, m_Pen.y, cell.x, cell.y, GL_RED, GL_UNSIGNED_BYTE, padded.data());

    // The quad takes in half of the margin.
    const Vec2 size = bitmap.size + kMargin;
    const Vec2 topLeft = Vec2(m_Pen + kMargin / 2) / static_cast<float>(m_Side);
    m_Pen.x += cell.x;
    m_RowHeight = std::max(m_RowHeight, cell.y);
    return m_Glyphs[key] = {{bitmap.corner.x - kMargin / 2.f, bitmap.corner.y + kMargin / 2.f - size.y, size.x, size.y},
                            {topLeft.x, topLeft.y, size.x / m_Side, size.y / m_Side}};
}

bool GlyphAtlas::ResetIfFull() {
    if (!std::exchange(m_isFull, false)) return false;
    if (m_Side < kLargestSide) MakeTexture(2 * m_Side);
    // The areas are fractions of the old side, and their places are given out again, so none may
    // outlive the reset.
    m_Glyphs.clear();
    m_Pen = {0, 0};
    m_RowHeight = 0;
    return true;
}

}  // namespace fluffin
