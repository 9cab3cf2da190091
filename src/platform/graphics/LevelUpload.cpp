/*
 * Streams a picture into a GL texture row by row and builds its smaller levels from the same rows.
 * `ReadPngRows` decodes a plain PNG and hands each row to a callback. `AddRow` copies a row,
 * premultiplies it if asked and passes it to `Take`, which files it in its level's band and calls
 * itself for the next level once two rows have met. `Send` uploads a band when it is full.
 * `Finish` must come last, since it pads missing rows and flushes the bands that are part full.
 */
#include "platform/graphics/LevelUpload.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "platform/graphics/Gl.h"

namespace fluffin {
namespace {

// Each level buffers this many rows per upload. At a width of 1024 that is 1024 * 4 * 32 bytes, or
// 128 KiB.
constexpr int kBandRows = 32;
constexpr size_t kChannels = 4;

struct Source {
    const char* at;
    size_t left;
};

// `png_error` does not return but leaves through `Abandon`, so the copy never runs past the end of
// the bytes.
void ReadFromSource(png_structp png, png_bytep out, png_size_t count) {
    auto& source = *static_cast<Source*>(png_get_io_ptr(png));
    if (count > source.left) png_error(png, "the picture is cut short");
    std::memcpy(out, source.at, count);
    source.at += count;
    source.left -= count;
}

// libpng requires that an error handler never returns. The jump lands at the `setjmp` in
// `ReadPngRows`, which must still be on the stack.
[[noreturn]] void Abandon(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

/// An sRGB chunk also makes its gamma and chromaticities known. A picture without alpha has no clear colour either.
bool isPlain(png_structp png, png_infop info, glm::ivec2 size) {
    const bool isSrgb = png_get_valid(png, info, PNG_INFO_sRGB) != 0;
    const png_uint_32 ownColours = PNG_INFO_iCCP | PNG_INFO_tRNS | (isSrgb ? 0 : PNG_INFO_gAMA | PNG_INFO_cHRM);
    const int colours = png_get_color_type(png, info);
    // The size must match exactly: the caller makes its row buffer from `size`, while libpng
    // writes as many pixels as the file's own width.
    return png_get_bit_depth(png, info) == 8 &&
           (colours == PNG_COLOR_TYPE_RGB_ALPHA || colours == PNG_COLOR_TYPE_RGB) &&
           png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && !png_get_valid(png, info, ownColours) &&
           glm::ivec2(png_get_image_width(png, info), png_get_image_height(png, info)) == size;
}

/// An ordered dither of four by four, in sixteenths of a step.
constexpr int kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

/// To a channel of `bits`, nudged by the dither before it is cut, so that a level between two steps comes out as a
/// fine mix of both.
uint16_t Cut(int value, int bits, int dither) {
    // For 100 in five bits the step is 8. Dither 0 nudges it by -3 to 97, which gives 12, and
    // dither 15 by +3 to 103, which gives 13. Black and white come out the same at every dither
    // value.
    const int step = 1 << (8 - bits);
    const int nudged = value + (dither * 2 + 1 - 16) * step / 32;
    const int most = (1 << bits) - 1;
    return static_cast<uint16_t>(std::clamp((nudged * most + 127) / 255, 0, most));
}

}  // namespace

void LevelUpload::Pack(const uint8_t* rgba, glm::ivec2 size, int top, std::vector<uint16_t>& packed) {
    packed.resize(static_cast<size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const size_t at = static_cast<size_t>(y) * size.x + x;
            const uint8_t* pixel = rgba + kChannels * at;
            // Counting from the level's top row, not the band's, lets the pattern run on unbroken
            // from one band to the next.
            const int dither = kDither[(top + y) % 4][x % 4];
            packed[at] = static_cast<uint16_t>(Cut(pixel[0], 5, dither) << 11 | Cut(pixel[1], 6, dither) << 5 |
                                               Cut(pixel[2], 5, dither));
        }
    }
}

LevelUpload::LevelUpload(glm::ivec2 size, int levels, bool premultiply, int skipped, bool packed)
    : m_Premultiply(premultiply), m_isPacked(packed), m_Row(kChannels * size.x) {
    for (int index = 0; index < levels; ++index) {
        const glm::ivec2 side = glm::max(size >> index, 1);
        // With one level skipped the indices run -1, 0, 1 and so on. A negative one gets no band,
        // as it is never uploaded, but still feeds the next level.
        Level& level = m_Levels.emplace_back(Level{.index = index - skipped, .size = side});
        if (level.index >= 0) level.band.resize(kChannels * side.x * kBandRows);
        if (index + 1 < levels) {
            level.upper.resize(kChannels * side.x);
            level.averaged.resize(kChannels * (side.x / 2));
        }
    }
}

bool LevelUpload::isPossible(glm::ivec2 size, int levels) {
    // Six by six pixels pass with two levels (6, 3) but not with three, as the 3 would then have
    // to be halved.
    for (int index = 0; index + 1 < levels; ++index) {
        const glm::ivec2 side = size >> index;
        if (side.x % 2 != 0 || side.y % 2 != 0) return false;
    }
    return true;
}

void LevelUpload::AddRow(const uint8_t* pixels) {
    std::memcpy(m_Row.data(), pixels, m_Row.size());
    for (size_t i = 0; i < m_Row.size(); i += kChannels) {
        const int alpha = m_Row[i + 3];
        if (alpha == 255) continue;
        // One pixel that is not fully opaque settles this for the whole picture, whether or not
        // the rows are premultiplied here.
        m_isOpaque = false;
        if (!m_Premultiply) continue;
        for (size_t channel = i; channel < i + 3; ++channel) m_Row[channel] = m_Row[channel] * alpha / 255;
    }
    Take(0, m_Row.data());
}

void LevelUpload::Take(size_t index, const uint8_t* pixels) {
    Level& level = m_Levels[index];
    // Rows beyond the level's height are dropped, so surplus calls to `AddRow` do no harm to the
    // texture.
    if (level.nextRow >= level.size.y) return;
    const size_t width = kChannels * level.size.x;
    // This has to be counted before `Send`, which works out the band's first row from it.
    ++level.nextRow;
    if (level.index >= 0) {
        std::memcpy(&level.band[width * level.bandRows], pixels, width);
        if (++level.bandRows == kBandRows) Send(level);
    }
    // The last level has no `upper` or `averaged` storage, so it must stop here.
    if (index + 1 == m_Levels.size()) return;
    if (!level.hasUpper) {
        std::memcpy(level.upper.data(), pixels, width);
        level.hasUpper = true;
        return;
    }
    level.hasUpper = false;
    // Pixel by pixel, so that the compiler can do the four channels at once.
    const size_t count = level.averaged.size() / kChannels;
    for (size_t x = 0; x < count; ++x) {
        const uint8_t* upper = &level.upper[2 * kChannels * x];
        const uint8_t* lower = pixels + 2 * kChannels * x;
        uint8_t* averaged = &level.averaged[kChannels * x];
        for (size_t channel = 0; channel < kChannels; ++channel) {
            // Halves round up at each stage: 10 and 11 over 20 and 20 give 11 and 20, then 16,
            // where a single division of the sum would round to 15.
            const int top = (upper[channel] + upper[channel + kChannels] + 1) / 2;
            const int bottom = (lower[channel] + lower[channel + kChannels] + 1) / 2;
            averaged[channel] = static_cast<uint8_t>((top + bottom + 1) / 2);
        }
    }
    Take(index + 1, level.averaged.data());
}

void LevelUpload::Send(Level& level) {
    if (level.bandRows == 0) return;
    // In a level of 40 rows the second band is sent with `nextRow` 40 and 8 rows held, so it
    // starts at row 32.
    const int top = level.nextRow - level.bandRows;
    if (m_isPacked) {
        Pack(level.band.data(), {level.size.x, level.bandRows}, top, m_Packed);
        GLint alignment = 4;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        // Packed rows lie two bytes a pixel without padding. At an alignment of 4, GL would take a
        // row three pixels wide for 8 bytes instead of 6 and skew the picture. The old value is
        // put back for other uploads.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glTexSubImage2D(GL_TEXTURE_2D, level.index, 0, top, level.size.x, level.bandRows, GL_RGB,
                        GL_UNSIGNED_SHORT_5_6_5, m_Packed.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, level.index, 0, top, level.size.x, level.bandRows, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.band.data());
    }
    level.bandRows = 0;
}

void LevelUpload::Finish() {
    if (m_Levels.empty()) return;
    // The padding goes through `AddRow`, so it reaches the smaller levels too, and a picture that
    // was cut short no longer counts as opaque.
    const std::vector<uint8_t> clear(m_Row.size(), 0);
    while (m_Levels.front().nextRow < m_Levels.front().size.y) AddRow(clear.data());
    for (Level& level : m_Levels) Send(level);
}

int ReadPngRows(std::string_view bytes, glm::ivec2 size, const std::function<void(const uint8_t*)>& take) {
    if (!bytes.starts_with("\x89PNG")) return -1;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Abandon, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return -1;
    }
    Source source{bytes.data(), bytes.size()};
    std::vector<uint8_t> row;
    // A fault in the file jumps back here, past no destructor.
    volatile int rows = -1;
    // `rows` is volatile because a plain local changed after `setjmp` has no defined value after
    // the jump. It is still -1 if the header was at fault, and otherwise the number of rows handed
    // over.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return rows;
    }
    png_set_read_fn(png, &source, ReadFromSource);
    // Each chunk's CRC already vouches for its bytes; the stream's own sum cost a tenth of the title's first frame.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    if (isPlain(png, info, size)) {
        // The filler adds an opaque alpha byte to each RGB pixel, so that both kinds fill the same
        // four-byte row.
        if (png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
        row.resize(kChannels * size.x);
        rows = 0;
        for (int y = 0; y < size.y; ++y) {
            png_read_row(png, row.data(), nullptr);
            take(row.data());
            // Counted only after `take` has returned: a fault while reading the eleventh row gives
            // 10.
            rows = rows + 1;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return rows;
}

}  // namespace fluffin
