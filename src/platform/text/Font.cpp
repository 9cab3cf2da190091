#include "platform/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace fluffin::Font {
namespace {

constexpr const char* kFontFiles[] = {"/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf",
                                      "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"};
constexpr int kSubpixels = 64;

struct Shape {
    FT_Face face;
    FT_UInt index;
    float advance;
};

class Typeface {
public:
    Typeface() {
        if (FT_Init_FreeType(&m_Library) || FT_Stroker_New(m_Library, &m_Stroker)) throw std::bad_alloc();
        for (const char* file : kFontFiles) {
            if (FT_New_Face(m_Library, file, 0, &m_Faces.emplace_back())) {
                throw std::runtime_error(std::string("the font is missing: ") + file);
            }
        }
    }

    bool isDrawable(char32_t character) {
        return std::ranges::any_of(m_Faces, [&](FT_Face face) { return FT_Get_Char_Index(face, character) != 0; });
    }

    const Shape& ShapeOf(char32_t character) {
        if (const auto known = m_Shapes.find(character); known != m_Shapes.end()) return known->second;
        const auto owner =
            std::ranges::find_if(m_Faces, [&](FT_Face face) { return FT_Get_Char_Index(face, character); });
        const FT_Face face = owner == m_Faces.end() ? m_Faces.front() : *owner;
        const FT_UInt index = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        return m_Shapes[character] = {face, index, static_cast<float>(advance) / face->units_per_EM};
    }

    FT_Stroker Stroker(float radius) {
        FT_Stroker_Set(m_Stroker, radius * kSubpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        return m_Stroker;
    }

private:
    FT_Library m_Library = nullptr;
    FT_Stroker m_Stroker = nullptr;
    std::vector<FT_Face> m_Faces;
    std::unordered_map<char32_t, Shape> m_Shapes;
};

Typeface& TheTypeface() {
    static Typeface& typeface = *new Typeface;
    return typeface;
}

Bitmap RenderGrown(char32_t character, int pixelSize, float outline) {
    const Shape& shape = TheTypeface().ShapeOf(character);
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(shape.face, 0, pixelSize) ||
        FT_Load_Glyph(shape.face, shape.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(shape.face->glyph, &glyph)) {
        return {};
    }
    if (outline > 0) FT_Glyph_StrokeBorder(&glyph, TheTypeface().Stroker(outline), false, true);

    Bitmap bitmap;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        bitmap.size = {drawn.bitmap.width, drawn.bitmap.rows};
        bitmap.corner = {drawn.left, drawn.top};
        for (int y = 0; y < bitmap.size.y; ++y) {
            const uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
            bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.size.x);
        }
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

/// Leaves a rim under the letter's edge, so that no seam shows between the two.
void CutOut(Bitmap& grown, const Bitmap& letter) {
    const glm::ivec2 offset(letter.corner.x - grown.corner.x, grown.corner.y - letter.corner.y);
    const auto at = [&](int x, int y) { return letter.coverage[y * letter.size.x + x]; };
    for (int y = 1; y + 1 < letter.size.y && y + offset.y < grown.size.y; ++y) {
        for (int x = 1; x + 1 < letter.size.x && x + offset.x < grown.size.x; ++x) {
            const uint8_t inside = std::min({at(x, y), at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)});
            uint8_t& band = grown.coverage.at((y + offset.y) * grown.size.x + x + offset.x);
            band -= std::min(band, inside);
        }
    }
}

}  // namespace

float Advance(char32_t character) {
    return TheTypeface().ShapeOf(character).advance;
}

bool isDrawable(char32_t character) {
    return TheTypeface().isDrawable(character);
}

Bitmap Render(char32_t character, int pixelSize, float outline) {
    Bitmap bitmap = RenderGrown(character, pixelSize, outline);
    // Otherwise the outline would show through a letter that fades.
    if (outline > 0) CutOut(bitmap, RenderGrown(character, pixelSize, 0));
    return bitmap;
}

}  // namespace fluffin::Font
