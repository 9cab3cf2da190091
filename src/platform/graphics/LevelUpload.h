#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace fluffin {

/// Fills the bound texture from the top row down, a band of rows at a time, and makes its smaller levels on the way,
/// so that no whole copy of the picture is ever held. Each level averages squares of two by two pixels, rounded as a
/// GPU's bilinear filter would: each row's pair first, then the two rows.
class LevelUpload {
public:
    /// The bound texture must have `levels - skipped` levels of RGBA8 storage, the first of them of the size of level
    /// `skipped`: the larger ones are only averaged on the way. `premultiply` is for rows of straight alpha. A
    /// `packed` texture has RGB565 storage instead, for an opaque picture: its levels are sent dithered, so that a
    /// gradient shows no bands.
    LevelUpload(glm::ivec2 size, int levels, bool premultiply, int skipped = 0, bool packed = false);
    LevelUpload(const LevelUpload&) = delete;

    /// Whether averaging squares makes each level, that is whether no level before the last has an odd side.
    static bool isPossible(glm::ivec2 size, int levels);

    /// Four bytes for each pixel of the first level.
    void AddRow(const uint8_t* pixels);
    /// Sends the rows still held. Rows never added are clear.
    void Finish();
    bool isOpaque() const { return m_isOpaque; }
    /// Rows of RGBA, the first of them row `top` of its level, as dithered RGB565.
    static void Pack(const uint8_t* rgba, glm::ivec2 size, int top, std::vector<uint16_t>& packed);

private:
    struct Level {
        /// Of the texture's own levels; below 0 for one that is skipped.
        int index;
        glm::ivec2 size;
        int nextRow = 0;
        std::vector<uint8_t> band;
        int bandRows = 0;
        /// The upper row of the pair that makes a row of the next level.
        std::vector<uint8_t> upper;
        bool hasUpper = false;
        std::vector<uint8_t> averaged;
    };

    void Take(size_t level, const uint8_t* pixels);
    void Send(Level& level);

    std::vector<Level> m_Levels;
    bool m_Premultiply;
    bool m_isPacked;
    std::vector<uint16_t> m_Packed;
    bool m_isOpaque = true;
    std::vector<uint8_t> m_Row;
};

/// Reads an 8-bit RGBA or RGB PNG of the given size, without interlacing, a gamma or a clear colour of its own, a row
/// of RGBA at a time from the top. Tells how many rows it took: fewer than the height when the file breaks off, and -1,
/// having read nothing, when the file is another kind of picture. Such files need `Image::Decode`.
int ReadPngRows(std::string_view bytes, glm::ivec2 size, const std::function<void(const uint8_t*)>& take);

}  // namespace fluffin
