/*
 * Checks the ways by which a picture's bytes become a texture, mostly by sending one picture along
 * two routes and comparing the pixels. Blotches makes the picture, EncodePng or RgbPng turns it
 * into a file, ReadPngRows or a Texture reads it, and ReadLevel fetches a level back from the GPU.
 * The later tests follow a Texture's life: it is sent when GlName is first asked for, may be
 * released while nothing notes it, and is sent again on demand. A LevelUpload is given no texture
 * name, so its texture is made and bound right before it.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "platform/HostFixture.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/LevelUpload.h"
#include "platform/graphics/Texture.h"
#include "platform/host/Display.h"

namespace fluffin {
namespace {

/// Premultiplied, with soft edges and some pixels fully clear or fully solid.
Image Blotches(glm::ivec2 size) {
    Image image{size.x, size.y, {}};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The range before clamping is -20 to 279, so both ends give fully clear and fully
            // solid pixels: x = 8, y = 0 gives 276 and so 255.
            const int alpha = std::clamp((x * 37 + y * 11) % 300 - 20, 0, 255);
            // Scaling by alpha keeps each colour at or below it. The third term goes below zero
            // from y = 52 on, and the pictures here are less tall than that.
            for (const int channel : {x * 7 + y * 3, x * y, 255 - y * 5})
                image.pixels.push_back(channel % 256 * alpha / 255);
            image.pixels.push_back(alpha);
        }
    }
    return image;
}

// The size must be that of the level, not of the whole texture. Rows come in the order in which
// they were sent, and deleting the bound framebuffer binds the default one again.
std::vector<uint8_t> ReadLevel(GLuint texture, int level, glm::ivec2 size) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    std::vector<uint8_t> pixels(size_t{4} * size.x * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
}

TEST(LevelUpload, MakesTheLevelsThatTheGpuWould) {
    Display::Get();
    constexpr glm::ivec2 kSize{72, 40};
    constexpr int kLevels = 4;
    ASSERT_TRUE(LevelUpload::isPossible(kSize, kLevels));
    // Each level must halve evenly: 72 by 40 goes down to 9 by 5 in three steps, while 42 becomes
    // 21 and cannot be halved again.
    EXPECT_FALSE(LevelUpload::isPossible({72, 42}, kLevels));
    const Image image = Blotches(kSize);

    const GLuint made = Gl::NewTexture();
    glTexStorage2D(GL_TEXTURE_2D, kLevels, GL_RGBA8, kSize.x, kSize.y);
    // The picture is premultiplied already, so the last argument is false; the upload finds its
    // texture by the binding made above.
    LevelUpload upload(kSize, kLevels, false);
    for (int y = 0; y < kSize.y; ++y) upload.AddRow(&image.pixels[size_t{4} * kSize.x * y]);
    upload.Finish();
    EXPECT_FALSE(upload.isOpaque());

    const GLuint generated = Gl::NewTexture();
    glTexStorage2D(GL_TEXTURE_2D, kLevels, GL_RGBA8, kSize.x, kSize.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);

    for (int level = 0; level < kLevels; ++level) {
        const std::vector<uint8_t> ours = ReadLevel(made, level, kSize >> level);
        const std::vector<uint8_t> theirs = ReadLevel(generated, level, kSize >> level);
        int largestGap = 0;
        for (size_t i = 0; i < ours.size(); ++i) largestGap = std::max(largestGap, std::abs(ours[i] - theirs[i]));
        EXPECT_EQ(largestGap, 0) << "at level " << level;
    }
}

TEST(LevelUpload, PremultipliesAndClearsTheRowsThatNeverCame) {
    Display::Get();
    constexpr glm::ivec2 kSize{4, 4};
    const GLuint texture = Gl::NewTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSize.x, kSize.y);
    LevelUpload upload(kSize, 1, true);
    // One pixel for each case: half clear, where 200 * 128 / 255 gives 100; solid, which stays as
    // it is; fully clear, whose white must go to 0; and solid black. The other three rows are
    // never sent.
    const std::vector<uint8_t> row = {200, 100, 50, 128, 10, 20, 30, 255, 255, 255, 255, 0, 0, 0, 0, 255};
    upload.AddRow(row.data());
    upload.Finish();
    EXPECT_FALSE(upload.isOpaque());
    const std::vector<uint8_t> pixels = ReadLevel(texture, 0, kSize);
    const std::vector<uint8_t> firstRow(pixels.begin(), pixels.begin() + 16);
    EXPECT_EQ(firstRow, (std::vector<uint8_t>{100, 50, 25, 128, 10, 20, 30, 255, 0, 0, 0, 0, 0, 0, 0, 255}));
    EXPECT_TRUE(std::all_of(pixels.begin() + 16, pixels.end(), [](uint8_t byte) { return byte == 0; }));
}

TEST(ReadPngRows, GivesTheDecodersRowsAndStopsWhereAFileBreaksOff) {
    constexpr glm::ivec2 kSize{24, 16};
    const Image image = Blotches(kSize);
    const std::string bytes = image.EncodePng();
    std::vector<uint8_t> read;
    const auto take = [&](const uint8_t* row) { read.insert(read.end(), row, row + size_t{4} * kSize.x); };
    EXPECT_EQ(ReadPngRows(bytes, kSize, take), kSize.y);
    EXPECT_EQ(read, Image::Decode(bytes).pixels);

    read.clear();
    // A file cut at two thirds may still give its first rows, and the result must count just the
    // rows that were handed over whole, so the caller knows where the gap begins.
    const int rows = ReadPngRows(std::string_view(bytes).substr(0, bytes.size() * 2 / 3), kSize, take);
    EXPECT_GE(rows, 0);
    EXPECT_LT(rows, kSize.y);
    EXPECT_EQ(std::ssize(read), rows * 4 * kSize.x);

    EXPECT_EQ(ReadPngRows(bytes, {kSize.x, kSize.y + 1}, take), -1);
    EXPECT_EQ(ReadPngRows("not a picture", kSize, take), -1);
    // Grey is left to the general decoder.
    png_image grey{.version = PNG_IMAGE_VERSION, .width = 2, .height = 2, .format = PNG_FORMAT_GRAY};
    const uint8_t greys[] = {0, 80, 160, 240};
    std::string greyBytes(256, '\0');
    png_alloc_size_t greySize = greyBytes.size();
    ASSERT_TRUE(png_image_write_to_memory(&grey, greyBytes.data(), &greySize, 0, greys, 0, nullptr));
    greyBytes.resize(greySize);
    EXPECT_EQ(ReadPngRows(greyBytes, {2, 2}, take), -1);
    EXPECT_EQ(Image::Decode(greyBytes).width, 2);
}

/// A solid picture written without alpha.
std::string RgbPng(const Image& image) {
    std::vector<uint8_t> rgb;
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        if (i % 4 != 3) rgb.push_back(image.pixels[i]);
    }
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGB};
    std::string bytes(4096, '\0');
    png_alloc_size_t size = bytes.size();
    EXPECT_TRUE(png_image_write_to_memory(&png, bytes.data(), &size, 0, rgb.data(), 0, nullptr));
    bytes.resize(size);
    return bytes;
}

/// The same with black as its clear colour, in a chunk before its pixels.
std::string WithClearColour(std::string png) {
    const std::string chunk("tRNS\0\0\0\0\0\0", 10);
    uint32_t crc = ~0u;
    for (const char byte : chunk) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320u : 0);
    }
    crc = ~crc;
    // Counts the 6 bytes of data alone, three samples of 16 bits; the explicit 4 keeps the zeros
    // from ending the string.
    std::string framed("\0\0\0\x06", 4);
    framed += chunk;
    for (const int shift : {24, 16, 8, 0}) framed += static_cast<char>(crc >> shift);
    // A chunk's length stands in the 4 bytes before its type, so stepping back by 4 lands between
    // two chunks.
    return png.insert(png.find("IDAT") - 4, framed);
}

TEST(ReadPngRows, GivesAPictureWithoutAlphaSolid) {
    constexpr glm::ivec2 kSize{6, 5};
    Image solid = Blotches(kSize);
    for (size_t i = 3; i < solid.pixels.size(); i += 4) solid.pixels[i] = 255;
    const std::string bytes = RgbPng(solid);
    std::vector<uint8_t> read;
    const auto take = [&](const uint8_t* row) { read.insert(read.end(), row, row + size_t{4} * kSize.x); };
    EXPECT_EQ(ReadPngRows(bytes, kSize, take), kSize.y);
    EXPECT_EQ(read, solid.pixels);
    EXPECT_EQ(read, Image::Decode(bytes).pixels);
    EXPECT_EQ(ReadPngRows(WithClearColour(bytes), kSize, take), -1) << "a clear colour is left to the general decoder";
}

using TextureTest = HostFixture;

TEST_F(TextureTest, APictureWithoutAlphaIsKnownToBeOpaqueBeforeItIsSent) {
    Image solid = Blotches({8, 8});
    for (size_t i = 3; i < solid.pixels.size(); i += 4) solid.pixels[i] = 255;
    const struct {
        std::string bytes;
        bool isOpaque;
    } cases[] = {{RgbPng(solid), true}, {solid.EncodePng(), false}, {WithClearColour(RgbPng(solid)), false}};
    // The file with an alpha channel counts as not opaque although its every alpha is 255: the
    // answer comes from how the file is stored, before any pixel is sent.
    for (const auto& [bytes, isOpaque] : cases) {
        EXPECT_EQ(Texture(bytes, Texture::Use::eSprite).isOpaque(), isOpaque);
    }
}

TEST_F(TextureTest, PixelsGivenDecodedAreTheOnesThatWouldBeSent) {
    Display::Get();
    constexpr glm::ivec2 kSize{16, 8};
    const std::string bytes = Blotches(kSize).EncodePng();
    for (const Texture::Use use : {Texture::Use::eSprite, Texture::Use::eAtlas}) {
        Texture read(bytes, use);
        Texture given(bytes, Texture::Decoded(bytes, use), use);
        EXPECT_EQ(ReadLevel(given.GlName(), 0, kSize), ReadLevel(read.GlName(), 0, kSize));
    }
}

TEST_F(TextureTest, PicturesOutOfViewMakeRoomForArrivingOnes) {
    Display::Get();
    const std::shared_ptr<Texture> shown = Texture::Decode(Blotches({8, 8}).EncodePng());
    const std::shared_ptr<Texture> hidden = Texture::Decode(Blotches({8, 8}).EncodePng());
    const std::shared_ptr<Texture> arriving = Texture::Decode(Blotches({8, 8}).EncodePng());
    // Kept here, because asking for a name later would send a released picture again and hide the
    // release.
    const unsigned shownName = shown->GlName();
    const unsigned hiddenName = hidden->GlName();
    Step();
    shown->Note();
    EXPECT_FALSE(Texture::ReleaseIdle());
    EXPECT_TRUE(glIsTexture(hiddenName)) << "a picture out of view for a moment stays";

    Step();
    shown->Note();
    // It has no texture yet, so noting it marks a picture that still has to be sent.
    arriving->Note();
    EXPECT_TRUE(Texture::ReleaseIdle());
    EXPECT_TRUE(glIsTexture(shownName));
    EXPECT_FALSE(glIsTexture(hiddenName)) << "but not when another one is about to be sent";
    EXPECT_GT(arriving->GlName(), 0u);
    EXPECT_GT(hidden->GlName(), 0u);
}

TEST_F(TextureTest, AModelDrawnSmallLeavesOutTheLevelsThatItWouldNeverShow) {
    Display::Get();
    const auto sentLevels = [](unsigned name) {
        glBindTexture(GL_TEXTURE_2D, name);
        GLint levels = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_IMMUTABLE_LEVELS, &levels);
        return levels;
    };
    Texture model(Blotches({64, 32}).EncodePng(), Texture::Use::eModel);
    // Twice the drawn size decides: 8 pixels need 16 texels, which leaves the levels 16 and 8 of
    // 64, 32, 16 and 8; 12 pixels need 24, so 32 is the smallest level large enough.
    EXPECT_EQ(sentLevels(model.GlName(8)), 2) << "from 16 pixels across, as at least two texels meet each pixel";
    EXPECT_EQ(sentLevels(model.GlName(4)), 2);
    EXPECT_EQ(sentLevels(model.GlName(12)), 3) << "sent again from 32 when it is drawn larger";
    EXPECT_EQ(sentLevels(model.GlName(4)), 3) << "and not again when it is drawn smaller";
    EXPECT_EQ(sentLevels(model.GlName()), 4);
    EXPECT_EQ(model.Size(), Vec2(64, 32));

    const std::vector<uint8_t> level = ReadLevel(model.GlName(), 2, {16, 8});
    // Its first level is the third of the full texture, 64 >> 2 = 16 across, so leaving levels out
    // must not change the pixels.
    Texture small(Blotches({64, 32}).EncodePng(), Texture::Use::eModel);
    EXPECT_EQ(ReadLevel(small.GlName(8), 0, {16, 8}), level) << "with the same pixels";

    Texture sprite(Blotches({64, 32}).EncodePng(), Texture::Use::eSprite);
    EXPECT_EQ(sentLevels(sprite.GlName(1)), 1);
}

}  // namespace
}  // namespace fluffin
