/*
 * Breaks a text into lines, finds a font size at which they fit the box and places each letter.
 * The constructor does all of this once, measuring in shares of the font size so that the widths
 * hold while the size shrinks. `Draw` then only picks a pixel size for the screen, fetches the
 * letters from the atlas and adds a quad for each to the batch.
 */
#include "platform/text/TextLayout.h"

#include "platform/core/Strings.h"
#include "platform/graphics/SpriteBatch.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"

namespace fluffin {
namespace {

using Lines = std::vector<std::u32string>;

/// How far below a line's middle its baseline lies, in shares of the font size.
constexpr float kBaselineDrop = 0.37f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestWrappedShare = 0.5f;
constexpr int kFewestPixels = 12;
constexpr int kMostPixels = 200;
constexpr std::u32string_view kNeverFirstInLine = U"、。，．！？）」』…ー～ぁぃぅぇぉっゃゅょァィゥェォッャュョ♪!?,.)";

float WidthOf(std::u32string_view line) {
    float width = 0;
    for (const char32_t character : line) width += Font::Advance(character);
    return width;
}

// Needs `at` to be 1 or more, as it looks at the character before. Latin words break only after a
// space, Japanese between any two characters unless the second may not begin a line.
bool canBreakBefore(std::u32string_view line, size_t at) {
    constexpr char32_t kFirstJapanese = 0x3000;
    if (kNeverFirstInLine.find(line[at]) != line.npos) return false;
    return line[at - 1] == U' ' || line[at - 1] >= kFirstJapanese || line[at] >= kFirstJapanese;
}

/// Where the first line of a paragraph ends. `limit` is in shares of the font size.
size_t BreakIn(std::u32string_view paragraph, float limit) {
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && canBreakBefore(paragraph, i)) lastBreak = i;
        width += Font::Advance(paragraph[i]);
        // A space may hang over the limit, since `Wrapped` trims it. With no break so far the line
        // runs on past the limit to the next one. With a limit of 3 and four kanji of width 1, the
        // fourth makes 4 and the line ends after three.
        if (width > limit && paragraph[i] != U' ' && lastBreak > 0) return lastBreak;
    }
    return paragraph.size();
}

Lines Wrapped(const Lines& paragraphs, float limit) {
    Lines lines;
    for (std::u32string_view rest : paragraphs) {
        // The body runs at least once, so an empty paragraph still yields an empty line.
        do {
            const std::u32string_view line = rest.substr(0, BreakIn(rest, limit));
            rest.remove_prefix(line.size());
            lines.emplace_back(line.substr(0, line.find_last_not_of(U' ') + 1));
        } while (!rest.empty());
    }
    return lines;
}

Vec2 Extent(const Lines& lines, float lineSpacing) {
    Vec2 extent(0, 1 + lineSpacing * (lines.size() - 1));
    for (const std::u32string& line : lines) extent.x = std::max(extent.x, WidthOf(line));
    return extent;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const Options& options) : fontSize(options.fontSize) {
    Lines paragraphs;
    for (const std::string& paragraph : Strings::Split(text, '\n')) {
        std::erase_if(paragraphs.emplace_back(Strings::DecodeUtf8(paragraph)), [](char32_t c) { return c < U' '; });
    }
    // A box side of 0 sets no limit in that direction.
    const Vec2 room = glm::mix(options.box, Vec2(INFINITY), glm::equal(options.box, Vec2(0)));
    Lines lines = paragraphs;
    for (; options.isWrapped; fontSize *= kShrinkStep) {
        lines = Wrapped(paragraphs, room.x / fontSize);
        const bool fits = Extent(lines, options.lineSpacing).y * fontSize <= room.y;
        // Each step wraps anew, as smaller letters fit more to a line. At the latest it stops at
        // half the size or just below: 20 ends at about 9.75 after 14 steps.
        if (fits || fontSize <= options.fontSize * kSmallestWrappedShare) break;
    }
    const Vec2 extent = Extent(lines, options.lineSpacing);
    // Scales down whatever is still too large, without wrapping again. An empty line has no width,
    // and dividing by 0 gives infinity, which does not limit the size.
    fontSize = std::min({fontSize, room.x / extent.x, room.y / extent.y});
    size = extent * fontSize;

    // Starts from the top edge: one line of size 20 has its baseline at 20 - 17.4 = 2.6.
    float baseline = size.y - fontSize * (0.5f + kBaselineDrop);
    for (const std::u32string& line : lines) {
        float pen = (extent.x - WidthOf(line)) * fontSize * options.alignment;
        for (const char32_t character : line) {
            letters.push_back({character, {pen, baseline}});
            pen += Font::Advance(character) * fontSize;
        }
        baseline -= fontSize * options.lineSpacing;
    }
}

void TextLayout::Draw(SpriteBatch& batch, Vec2 corner, float zoom, float outline, Color color) const {
    // Whole steps of enlargement, so that a text which grows frame by frame does not flood the atlas.
    const float detail = std::max(2.f, std::ceil(batch.PixelsPerUnit() * zoom - 0.25f));
    const int pixelSize = Clamp(static_cast<int>(std::lround(fontSize * detail)), kFewestPixels, kMostPixels);
    // Taken from the rounded and clamped size, so letters keep their measure: size 100 at detail 3
    // is rendered at 200 pixels, each 0.5 units wide.
    const float unitsPerPixel = fontSize / pixelSize;
    GlyphAtlas& atlas = GlyphAtlas::Get();
    for (const Letter& letter : letters) {
        const GlyphAtlas::Glyph glyph = atlas.Find(letter.character, pixelSize, outline / unitsPerPixel);
        const Vec2 low = corner + letter.pen + Vec2(glyph.box.x, glyph.box.y) * unitsPerPixel;
        const Vec2 extent = glyph.box.Size() * unitsPerPixel;
        batch.Add({atlas.GlName()}, {low.x, low.y, extent.x, extent.y}, glyph.area, color);
    }
}

}  // namespace fluffin
