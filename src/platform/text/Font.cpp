/*
 * Finds the two font files, opens them with FreeType and gives out the widths and coverage bitmaps
 * of single characters. `BeginLoading` builds the one `Typeface` on a thread, and `Load` joins
 * that thread, then throws its error or logs its warning on the caller's. After that `Advance`,
 * `isDrawable` and `Render` all go through the same `Typeface`, whose faces, stroker and cache of
 * shapes have no lock, so these calls must not overlap on several threads.
 */
#include "platform/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/StartError.h"

namespace fluffin::Font {
namespace {

constexpr int kBold = 200;  // FC_WEIGHT_BOLD
/// Latin, kana and kanji, and the marks of the texts.
constexpr Wanted kTypeface{"M PLUS 2", kBold, U"Aaé!?ぁあアー犬猫！？",
                           "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf", "fonts-mplus"};
/// It draws the signs that the typeface lacks; without it they are blank.
constexpr Wanted kSigns{"MotoyaLMaru", 0, U"※～♪☆", "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
                        "fonts-motoya-l-maruberi"};
constexpr int kSubpixels = 64;

struct Shape {
    FT_Face face;
    FT_UInt index;
    float advance;
};

class Typeface {
public:
    // The order of opening is the order of preference, for `ShapeOf` takes the first face that has
    // a character. A failure with the typeface leaves the constructor as an exception, while one
    // with the signs is only kept as a warning.
    Typeface() {
        if (FT_Init_FreeType(&m_Library) || FT_Stroker_New(m_Library, &m_Stroker)) throw std::bad_alloc();
        Open(Find(kTypeface));
        try {
            Open(Find(kSigns));
        } catch (const std::exception& error) {
            m_Warning = error.what();
        }
    }

    /// For the main thread to log, once.
    std::string TakeWarning() { return std::exchange(m_Warning, {}); }

    bool isDrawable(char32_t character) {
        return std::ranges::any_of(m_Faces, [&](FT_Face face) { return FT_Get_Char_Index(face, character) != 0; });
    }

    // Looks a character up once and keeps the answer. The reference stays valid while more
    // characters are added, because an `unordered_map` does not move its elements when it grows.
    const Shape& ShapeOf(char32_t character) {
        if (const auto known = m_Shapes.find(character); known != m_Shapes.end()) return known->second;
        const auto owner =
            std::ranges::find_if(m_Faces, [&](FT_Face face) { return FT_Get_Char_Index(face, character); });
        // Index 0 is FreeType's missing glyph, so a character that neither face has gets the box
        // of the first face, with that box's width.
        const FT_Face face = owner == m_Faces.end() ? m_Faces.front() : *owner;
        const FT_UInt index = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        // Unscaled advances are in font units: 500 in a face of 1000 units per em gives 0.5, which
        // holds at any font size.
        return m_Shapes[character] = {face, index, static_cast<float>(advance) / face->units_per_EM};
    }

    FT_Stroker Stroker(float radius) {
        // FreeType takes the radius in 26.6 fixed point, so 2 pixels become 128. The stroker is
        // shared, and each call replaces the radius set before.
        FT_Stroker_Set(m_Stroker, radius * kSubpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        return m_Stroker;
    }

private:
    void Open(const std::string& file) {
        FT_Face face = nullptr;
        if (FT_New_Face(m_Library, file.c_str(), 0, &face)) {
            throw StartError(fmt::format("The font {} cannot be read.", file),
                             fmt::format("フォント {} が読めません。", file));
        }
        m_Faces.push_back(face);
    }

    FT_Library m_Library = nullptr;
    FT_Stroker m_Stroker = nullptr;
    std::vector<FT_Face> m_Faces;
    std::string m_Warning;
    std::unordered_map<char32_t, Shape> m_Shapes;
};

/// The first font in fontconfig's order of the family and weight that draws all the letters.
std::optional<std::string> Configured(const Wanted& font) {
    if (!FcInit()) return std::nullopt;
    FcCharSet* letters = FcCharSetCreate();
    for (const char32_t letter : font.letters) FcCharSetAddChar(letters, letter);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family));
    // A weight of 0 leaves the weight out of the search, and the check below then accepts whatever
    // weight a candidate has.
    if (font.weight) FcPatternAddInteger(pattern, FC_WEIGHT, font.weight);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // The sorted list also holds fonts that merely come near the pattern, which is why the loop
    // checks letters, family and weight itself instead of taking the first.
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);

    std::optional<std::string> found;
    for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        FcCharSet* drawn = nullptr;
        int weight = 0;
        const FcPattern* candidate = fonts->fonts[i];
        if (FcPatternGetString(candidate, FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetCharSet(candidate, FC_CHARSET, 0, &drawn) != FcResultMatch ||
            !FcCharSetIsSubset(letters, drawn)) {
            continue;
        }
        // A font may carry several family names, for instance one for each language, and any of
        // them may be the one wanted.
        for (int name = 0; FcPatternGetString(candidate, FC_FAMILY, name, &family) == FcResultMatch; ++name) {
            const bool isWeight =
                !font.weight ||
                (FcPatternGetInteger(candidate, FC_WEIGHT, 0, &weight) == FcResultMatch && weight == font.weight);
            if (isWeight && std::string_view(reinterpret_cast<const char*>(family)) == font.family) {
                // The string belongs to the font set, so it is copied before the set is destroyed
                // below.
                found = reinterpret_cast<const char*>(file);
                break;
            }
        }
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcPatternDestroy(pattern);
    FcCharSetDestroy(letters);
    return found;
}

/// The thread that opens the fonts; see `BeginLoading`.
std::thread* loading = nullptr;
/// What went wrong there, for `Load` to throw on the main thread.
std::exception_ptr loadingError;

Typeface& TheTypeface() {
    // The first call builds it, and a call from another thread meanwhile waits until that is done.
    // If the constructor throws, the next call tries again. It is never deleted, so no destructor
    // runs at exit.
    static Typeface& typeface = *new Typeface;
    return typeface;
}

Bitmap RenderGrown(char32_t character, int pixelSize, float outline) {
    const Shape& shape = TheTypeface().ShapeOf(character);
    FT_Glyph glyph = nullptr;
    // Bitmaps embedded in the font are refused because only an outline can be stroked. The size is
    // set each time, as the face keeps the one from the previous call.
    if (FT_Set_Pixel_Sizes(shape.face, 0, pixelSize) ||
        FT_Load_Glyph(shape.face, shape.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(shape.face->glyph, &glyph)) {
        return {};
    }
    // This replaces the glyph by its outer border, which is filled as a whole: a letter grown by
    // the radius, not yet a band. `CutOut` makes the band.
    if (outline > 0) FT_Glyph_StrokeBorder(&glyph, TheTypeface().Stroker(outline), false, true);

    Bitmap bitmap;
    // On success the glyph is replaced by its bitmap and the old one freed; on failure it stays as
    // it was. Either way one glyph is left to release below.
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        bitmap.size = {drawn.bitmap.width, drawn.bitmap.rows};
        bitmap.corner = {drawn.left, drawn.top};
        for (int y = 0; y < bitmap.size.y; ++y) {
            // Rows lie `pitch` bytes apart, which can be more than their width, so they are copied
            // one by one.
            const uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
            bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.size.x);
        }
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

/// Leaves a rim under the letter's edge, so that no seam shows between the two.
void CutOut(Bitmap& grown, const Bitmap& letter) {
    // Corners have y up and rows run down, hence the swapped order for y. A letter at (1, 10) in a
    // grown one at (-1, 12) starts at column 2, row 2.
    const glm::ivec2 offset(letter.corner.x - grown.corner.x, grown.corner.y - letter.corner.y);
    const auto at = [&](int x, int y) { return letter.coverage[y * letter.size.x + x]; };
    for (int y = 1; y + 1 < letter.size.y && y + offset.y < grown.size.y; ++y) {
        for (int x = 1; x + 1 < letter.size.x && x + offset.x < grown.size.x; ++x) {
            // The least of a pixel and its four neighbours is small along the edge, so little is
            // taken away there and the rim stays. The loops leave out the outermost pixels, which
            // lack a neighbour.
            const uint8_t inside = std::min({at(x, y), at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)});
            uint8_t& band = grown.coverage.at((y + offset.y) * grown.size.x + x + offset.x);
            band -= std::min(band, inside);
        }
    }
}

}  // namespace

std::string Find(const Wanted& font) {
    if (std::optional<std::string> file = Configured(font)) return *std::move(file);
    if (std::filesystem::exists(font.file)) return font.file;
    throw StartError(fmt::format("The font {} is missing. Install the Debian package {}.", font.family, font.package),
                     fmt::format("フォント「{}」がありません。Debian のパッケージ {} を入れてください。", font.family,
                                 font.package));
}

void BeginLoading() {
    loading = new std::thread([] {
        try {
            TheTypeface();
        } catch (...) {
            // An exception that left the thread's function would end the process, so it is carried
            // over to `Load`.
            loadingError = std::current_exception();
        }
    });
}

void Load() {
    // The join must come first, since the thread may still be writing `loadingError`. If no
    // loading was begun, this returns at once and `TheTypeface` opens the fonts here.
    AwaitLoading();
    if (loadingError) std::rethrow_exception(loadingError);
    if (const std::string warning = TheTypeface().TakeWarning(); !warning.empty()) Log::Warning(warning);
}

void AwaitLoading() {
    // A joined thread is no longer joinable, so further calls do nothing.
    if (loading && loading->joinable()) loading->join();
}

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
