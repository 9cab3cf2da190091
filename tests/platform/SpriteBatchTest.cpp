/*
 * Draws short lists of quads into a target of 2 by 2 pixels and checks each list twice: by the
 * number that End returns, and by the colours read back. The count shows which quads were joined
 * or dropped, and the pixels show that this changed nothing visible. One batch serves the cases in
 * turn, from Begin through Add to End.
 */
#include <gtest/gtest.h>

#include "platform/graphics/Gl.h"
#include "platform/graphics/SpriteBatch.h"
#include "platform/host/Display.h"

namespace fluffin {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};
// Each rectangle is x, y, width and height in a space from -1 to 1, so one unit is one pixel of
// the target: kRight starts at 0 and covers the right column.
constexpr Rect kWhole{-1, -1, 2, 2}, kRight{0, -1, 1, 2}, kLeft{-1, -1, 1, 2}, kTopRight{0, 0, 1, 1};

GLuint WhiteTexture() {
    const GLuint texture = Gl::NewTexture();
    // White lets each quad's own colour through, so two such textures differ in nothing but their
    // names.
    constexpr uint8_t kWhite[] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kWhite);
    return texture;
}

struct Quad {
    int texture;
    Rect rect;
    Color color;
    bool isOpaque = true;
};

struct Case {
    const char* name;
    std::vector<Quad> quads;
    int calls;
    /// The bottom left, the bottom right and the top right pixel.
    std::array<Color, 3> pixels;
};

TEST(SpriteBatch, JoinsRunsOfATextureOnlyWhereTheOrderDoesNotShow) {
    Display::Get();
    const GLuint textures[] = {WhiteTexture(), WhiteTexture()};
    const Case cases[] = {
        {"the quad over another texture joins an earlier run that nothing covers",
         {{0, kLeft, kRed}, {1, kRight, kBlue}, {0, kRight, kRed}},
         2,
         {kRed, kRed, kRed}},
        {"the quad beside another texture joins the run under it",
         {{0, kWhole, kRed}, {1, kRight, kBlue}, {0, kLeft, kBlue}},
         2,
         {kBlue, kBlue, kBlue}},
        {"a run that something covers stays under it",
         {{0, kWhole, kRed}, {1, kRight, kBlue}, {0, kTopRight, kRed}},
         3,
         {kRed, kBlue, kRed}},
        {"an opaque quad over the whole area hides all before it",
         {{0, kLeft, kRed}, {1, kRight, kBlue}, {0, kWhole, kBlue}},
         1,
         {kBlue, kBlue, kBlue}},
        {"a quad that may let something through hides nothing",
         {{0, kLeft, kRed}, {1, kRight, kBlue}, {0, kWhole, kBlue, false}},
         3,
         {kBlue, kBlue, kBlue}},
    };
    const Gl::Target target({2, 2}, 0);
    glViewport(0, 0, 2, 2);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SpriteBatch batch;
    for (const Case& each : cases) {
        batch.Begin({.target = &target}, true);
        for (const Quad& quad : each.quads)
            batch.Add({.texture = textures[quad.texture], .isOpaque = quad.isOpaque}, quad.rect, {0, 0, 1, 1},
                      quad.color);
        EXPECT_EQ(batch.End(), each.calls) << each.name;

        target.Bind();
        uint8_t pixels[16] = {};
        glReadPixels(0, 0, 2, 2, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        // The rows come from the bottom up with 4 bytes a pixel, so the top right pixel, in row 1
        // and column 1, starts at (1 * 2 + 1) * 4 = 12.
        const int offsets[] = {0, 4, 12};
        for (int i = 0; i < 3; ++i) {
            const uint8_t* pixel = pixels + offsets[i];
            EXPECT_EQ(Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]), each.pixels.at(i))
                << each.name << ", pixel " << i;
        }
    }
    glDeleteTextures(2, textures);
}

}  // namespace
}  // namespace fluffin
