#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace fluffin {

/// Pixels of four bytes, RGBA, the top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    /// From PNG or JPEG. Empty when the bytes are neither, or the picture is absurdly large.
    static Image Decode(std::string_view bytes);
    /// The size that `Decode` would give, from the header alone: 0 where it would give nothing.
    static glm::ivec2 Measure(std::string_view bytes);
    std::string EncodePng() const;
};

/// A picture for the GPU. It is sent there when first drawn, and leaves again when it has not been drawn for a while.
class Texture {
public:
    enum class Use { eSprite, eAtlas, eBackdrop, eModel };

    /// Keeps the file's bytes; see `Decode`.
    Texture(std::string bytes, Use use);
    /// Also keeps their pixels, from `Decoded` (off the main thread), until it is first sent.
    Texture(std::string bytes, Image decoded, Use use);
    /// Reads the file each time it is needed.
    Texture(Use use, std::string resourceFile);
    Texture(const Texture&) = delete;
    ~Texture();

    /// The PNG at a path of the resource store, without its ending. Throws when there is none.
    static std::shared_ptr<Texture> Load(std::string_view path);
    /// Null when the bytes are no picture.
    static std::shared_ptr<Texture> Decode(std::string bytes);
    /// The pixels that the GPU gets for a picture of this use, premultiplied where the file's are not; empty when
    /// the bytes are no picture. On any thread.
    static Image Decoded(std::string_view bytes, Use use);

    /// In pixels.
    Vec2 Size() const { return m_Size; }
    /// The file that it was decoded from.
    std::string Bytes() const;

    // For the renderer.

    /// Sends it to the GPU if it is not there. `shownSide` is the longest that it is drawn across, in pixels: a model's
    /// picture that is drawn small is sent without the larger levels that it would never show.
    unsigned GlName(float shownSide = INFINITY);
    /// Keeps it for another frame, as being in view, without sending it.
    void Note();
    /// Unlike the GL name, never given to another texture.
    uint64_t Serial() const { return m_Serial; }
    /// Known once `GlName` has been asked for, or before from a file that has no alpha.
    bool isOpaque() const { return m_isOpaque; }
    /// Called once for each drawn frame, after it has been looked over and before it is drawn. When textures are about
    /// to be sent, every one that is out of view makes room for them first. Tells whether it released any.
    static bool ReleaseIdle();

private:
    int SkippableLevels(float shownSide) const;
    void Upload(int skipped);
    void Release();

    static inline uint64_t s_LastSerial = 0;
    static inline bool s_areSomeAwaited = false;

    uint64_t m_Serial = ++s_LastSerial;
    std::string m_Bytes;
    std::string m_File;
    Use m_Use;
    Vec2 m_Size{0};
    bool m_isOpaque = false;
    unsigned m_GlName = 0;
    /// Of the largest levels, when it was sent.
    int m_SkippedLevels = 0;
    /// Pixels given decoded, until it is first sent.
    std::optional<Image> m_Decoded;
    int64_t m_LastDrawn = 0;
};

}  // namespace fluffin
