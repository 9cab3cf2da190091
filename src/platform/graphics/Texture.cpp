/*
 * Decodes PNG and JPEG pictures and keeps their GPU copies only as long as they are in use.
 * `GlName` sends a picture through `Upload` when it has no copy, or one too small, and stamps it
 * with the frame. `ReleaseIdle` walks the shared list of sent textures and deletes those whose
 * stamp is too old; a later `GlName` sends them again from the kept bytes or the resource file.
 * `Note` has to come before `ReleaseIdle` in a frame, since it both renews the stamp and asks for
 * room.
 */
#include "platform/graphics/Texture.h"

#include <fmt/format.h>
#include <malloc.h>
#include <png.h>
#include <stb_image.h>

#include <bit>
#include <fstream>
#include <map>
#include <stdexcept>

#include "platform/core/Resources.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/LevelUpload.h"
#include "platform/scene/Scene.h"

namespace fluffin {
namespace {

constexpr int kLargestSide = 8192;
/// In frames of game time.
constexpr int64_t kIdleBackdropLife = 10;
constexpr int64_t kIdleLife = 120;
/// A model's levels start from one at least this many times as large as the model on the screen, so that the level
/// that the GPU picks for its most magnified pixel is still there.
constexpr float kTexelsPerShownPixel = 2;

/// Sprites' and models' pictures come with straight alpha; the baker premultiplies pages.
bool isStraight(Texture::Use use) {
    return use == Texture::Use::eSprite || use == Texture::Use::eModel;
}

/// Further levels of an atlas would mix neighbouring pictures.
int WantedLevels(Texture::Use use) {
    return use == Texture::Use::eModel ? 4 : use == Texture::Use::eAtlas ? 2 : 1;
}

// Holds the textures that have a GL name, without owning them. The vector is never destroyed, so a
// texture that dies late, among the statics at exit, can still take itself out of it.
std::vector<Texture*>& uploaded = *new std::vector<Texture*>;
const stbi_uc* AsBytes(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

glm::ivec2 SizeOf(std::string_view bytes) {
    glm::ivec2 size(0);
    const bool isPicture = stbi_info_from_memory(AsBytes(bytes), bytes.size(), &size.x, &size.y, nullptr);
    // A size of 0 stands for "no picture" throughout. A side of 8192 passes and one of 8193 does
    // not.
    return isPicture && size.x <= kLargestSide && size.y <= kLargestSide ? size : glm::ivec2(0);
}

/// Several times faster than the general decoder, which matters for the game's own large pages.
Image DecodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    png.format = PNG_FORMAT_RGBA;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height), std::vector<uint8_t>(PNG_IMAGE_SIZE(png))};
    return png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) ? std::move(image) : Image{};
}

/// Enough of a file for its size and the chunks before its pixels.
constexpr size_t kHeadBytes = 4096;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t kPngChunkFrame = 12;
constexpr uint8_t kPngGrey = 0;
constexpr uint8_t kPngRgb = 2;

std::string HeadOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(kHeadBytes, '\0');
    in.read(head.data(), std::ssize(head));
    // A file shorter than the head gives just its own bytes, and one that cannot be opened gives
    // an empty string.
    head.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return head;
}

/// A PNG without alpha or a clear colour, known from its start so that it can hide what lies under it before it is
/// sent. Pages without a clear pixel are baked so.
bool isOpaquePng(std::string_view head) {
    // After 8 bytes of signature come the header chunk's length and type (4 each), width and
    // height (4 each) and the bit depth (1): 25.
    constexpr size_t kColourType = 25;
    if (!head.starts_with(kPngSignature) || head.size() <= kColourType) return false;
    const auto colours = static_cast<uint8_t>(head[kColourType]);
    if (colours != kPngGrey && colours != kPngRgb) return false;
    // Walks the chunks from the end of the signature. The header chunk holds 13 bytes, so the
    // second chunk is at 8 + 12 + 13 = 33. PNG puts tRNS before IDAT, so reaching IDAT first
    // settles that there is no clear colour.
    for (size_t at = kPngSignature.size(); at + 8 <= head.size();) {
        const auto byte = [&](size_t i) { return uint32_t{static_cast<uint8_t>(head[at + i])}; };
        const uint32_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        const std::string_view type = head.substr(at + 4, 4);
        if (type == "IDAT") return true;
        if (type == "tRNS") return false;
        at += kPngChunkFrame + length;
    }
    // The head ended before the pixels, so the picture counts as not opaque until `Upload` finds
    // out.
    return false;
}

/// Gives each row of the first level, from the top and as far as the file goes.
void ReadRows(std::string_view bytes, glm::ivec2 size, const std::function<void(const uint8_t*)>& take) {
    if (ReadPngRows(bytes, size, take) >= 0) return;
    const Image image = Image::Decode(bytes);
    // The receiver reads rows of `size.x` pixels, so an image of another width, such as the empty
    // one of a failed decoding, gives none.
    if (image.width != size.x) return;
    for (int y = 0; y < std::min(image.height, size.y); ++y) take(&image.pixels[size_t{4} * size.x * y]);
}

}  // namespace

Image Texture::Decoded(std::string_view bytes, Use use) {
    const glm::ivec2 size = SizeOf(bytes);
    const size_t rowBytes = size_t{4} * size.x;
    Image image{size.x, size.y, {}};
    image.pixels.reserve(rowBytes * size.y);
    // A file that breaks off leaves fewer rows here than `height` says; `Upload` therefore goes by
    // the number of bytes.
    ReadRows(bytes, size, [&](const uint8_t* row) { image.pixels.insert(image.pixels.end(), row, row + rowBytes); });
    if (!isStraight(use)) return image;
    // As `LevelUpload` would.
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        // The division rounds down: a channel of 200 under an alpha of 128 becomes 25600 / 255 =
        // 100.
        const int alpha = image.pixels[i + 3];
        if (alpha == 255) continue;
        for (size_t channel = i; channel < i + 3; ++channel)
            image.pixels[channel] = static_cast<uint8_t>(image.pixels[channel] * alpha / 255);
    }
    return image;
}

Image Image::Decode(std::string_view bytes) {
    // The header is checked first, so that an oversized picture is refused before memory is taken
    // for its pixels.
    if (SizeOf(bytes) == glm::ivec2(0)) return {};
    if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
    Image image;
    stbi_uc* pixels = stbi_load_from_memory(AsBytes(bytes), bytes.size(), &image.width, &image.height, nullptr, 4);
    if (!pixels) return {};
    image.pixels.assign(pixels, pixels + size_t{4} * image.width * image.height);
    stbi_image_free(pixels);
    return image;
}

glm::ivec2 Image::Measure(std::string_view bytes) {
    return SizeOf(bytes);
}

std::string Image::EncodePng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound at first; the writer replaces it with the length that it used, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(png.message);
    }
    bytes.resize(size);
    return bytes;
}

// `m_Bytes` is declared before `m_Size` and `m_isOpaque`, so it is already filled when they are
// worked out from it. Moving it below them in the class would break this.
Texture::Texture(std::string bytes, Use use)
    : m_Bytes(std::move(bytes)), m_Use(use), m_Size(SizeOf(m_Bytes)), m_isOpaque(isOpaquePng(m_Bytes)) {}

Texture::Texture(std::string bytes, Image decoded, Use use) : Texture(std::move(bytes), use) {
    m_Decoded = std::move(decoded);
}

Texture::Texture(Use use, std::string resourceFile) : m_File(std::move(resourceFile)), m_Use(use) {
    const std::optional<std::filesystem::path> file = Resources::Find(m_File);
    const std::string head = file ? HeadOf(*file) : std::string();
    glm::ivec2 size(0);
    // The head is tried first; the file itself is opened only when the size lies beyond it, as it
    // can in a JPEG with long metadata.
    if (!file || (!stbi_info_from_memory(AsBytes(head), std::ssize(head), &size.x, &size.y, nullptr) &&
                  !stbi_info(file->c_str(), &size.x, &size.y, nullptr))) {
        throw std::out_of_range(fmt::format("there is no texture {}", m_File));
    }
    m_Size = size;
    m_isOpaque = isOpaquePng(head);
}

Texture::~Texture() {
    Release();
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    static std::map<std::string, std::weak_ptr<Texture>> loaded;
    const std::string file = fmt::format("{}.png", path);
    // The map holds weak pointers: callers of one path share a texture while any of them keeps it,
    // and an expired entry is loaded anew.
    std::shared_ptr<Texture> texture = loaded[file].lock();
    if (!texture) loaded[file] = texture = std::make_shared<Texture>(Use::eModel, file);
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string bytes) {
    // Decodes the whole picture only to learn whether it can be decoded, then drops the pixels and
    // keeps the file's bytes.
    if (Image::Decode(bytes).pixels.empty()) return nullptr;
    return std::make_shared<Texture>(std::move(bytes), Use::eSprite);
}

std::string Texture::Bytes() const {
    return m_File.empty() ? m_Bytes : Resources::Read(m_File).value_or("");
}

unsigned Texture::GlName(float shownSide) {
    const int skipped = SkippableLevels(shownSide);
    // Once it is drawn large it stays whole, so that a model moving nearer and back is not sent again and again.
    if (m_GlName && skipped < m_SkippedLevels) Release();
    if (!m_GlName) Upload(skipped);
    m_LastDrawn = Scene::FrameCount();
    return m_GlName;
}

void Texture::Note() {
    m_LastDrawn = Scene::FrameCount();
    // Only a texture that is not on the GPU asks for room; the next `ReleaseIdle` takes the
    // request and clears it.
    s_areSomeAwaited |= m_GlName == 0;
}

int Texture::SkippableLevels(float shownSide) const {
    if (m_Use != Use::eModel) return 0;
    const int side = static_cast<int>(std::max(m_Size.x, m_Size.y));
    // With a side of 2048 shown at 300 pixels, a level needs at least 600: 1024 suffices and 512
    // does not, so one level is skipped. The smallest of the four wanted levels is never skipped,
    // and an infinite `shownSide` skips none.
    int skipped = 0;
    while (skipped + 1 < WantedLevels(m_Use) && (side >> (skipped + 1)) >= kTexelsPerShownPixel * shownSide) ++skipped;
    return skipped;
}

void Texture::Upload(int skipped) {
    // Pixels given decoded, once.
    std::optional<Image> decoded = std::exchange(m_Decoded, std::nullopt);
    // The host keeps freed memory for the renderer; what loading left behind should not add to this.
    malloc_trim(0);
    m_GlName = Gl::NewTexture();
    uploaded.push_back(this);
    const std::string bytes = decoded ? std::string() : Bytes();
    const glm::ivec2 size = decoded ? glm::ivec2(decoded->width, decoded->height) : SizeOf(bytes);
    // The name stays, without storage, so that an unreadable picture is not read again at each
    // draw.
    if (size == glm::ivec2(0)) return;
    // No more levels than lead down to a single pixel, as glTexStorage2D demands: a largest side
    // of 5 allows three (5, 2, 1).
    const int levels = std::min<int>(WantedLevels(m_Use), std::bit_width<unsigned>(std::max(size.x, size.y)));
    const bool isAveraged = LevelUpload::isPossible(size, levels);
    // Without averaging only the first level is sent and GL derives the others from it, so none
    // can be left out.
    m_SkippedLevels = isAveraged ? std::min(skipped, levels - 1) : 0;
    const glm::ivec2 sent = size >> m_SkippedLevels;
    glTexStorage2D(GL_TEXTURE_2D, levels - m_SkippedLevels, GL_RGBA8, sent.x, sent.y);
    // Pixels from `Decoded` are premultiplied already; doing it twice would darken soft edges.
    LevelUpload upload(size, isAveraged ? levels : 1, isStraight(m_Use) && !decoded, m_SkippedLevels);
    const auto take = [&](const uint8_t* row) { upload.AddRow(row); };
    if (decoded) {
        const size_t rowBytes = size_t{4} * size.x;
        for (size_t at = 0; at + rowBytes <= decoded->pixels.size(); at += rowBytes) take(&decoded->pixels[at]);
        decoded.reset();
    } else {
        ReadRows(bytes, size, take);
    }
    upload.Finish();
    m_isOpaque = upload.isOpaque();
    if (m_Use == Use::eModel) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    if (levels - m_SkippedLevels > 1) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        // Has to follow `Finish`, since it reads the first level.
        if (!isAveraged) glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Texture::Release() {
    // A texture that was never sent makes no GL call here, even from the destructor.
    if (!m_GlName) return;
    glDeleteTextures(1, &m_GlName);
    m_GlName = 0;
    std::erase(uploaded, this);
}

bool Texture::ReleaseIdle() {
    const bool isMakingRoom = std::exchange(s_areSomeAwaited, false);
    bool hasReleased = false;
    // Goes through a copy, because `Release` erases from `uploaded`.
    for (Texture* texture : std::vector(uploaded)) {
        // A texture last drawn in frame 500 goes in frame 621, or 511 for a backdrop. When room is
        // needed it goes in 501, while those stamped in the current frame have an age of 0 and
        // stay.
        const int64_t life = isMakingRoom ? 0 : texture->m_Use == Use::eBackdrop ? kIdleBackdropLife : kIdleLife;
        if (Scene::FrameCount() - texture->m_LastDrawn <= life) continue;
        texture->Release();
        hasReleased = true;
    }
    return hasReleased;
}

}  // namespace fluffin
