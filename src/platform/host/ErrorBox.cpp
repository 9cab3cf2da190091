/*
 * Draws a message box pixel by pixel in memory and runs it as a small window that blocks its
 * caller until the player answers. `Show` lays out both texts, which settles the size of the
 * picture, and only then opens a window of that size. The texts are painted once, while the button
 * is painted anew at each showing, since its colour tells whether it is held. `Answer` waits for
 * events and has the picture copied to the window again when it is uncovered or the button
 * changes.
 */
#include "platform/host/ErrorBox.h"

#include <SDL.h>

#include <cmath>
#include <exception>
#include <vector>

#include "platform/host/Display.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"

namespace fluffin::ErrorBox {
namespace {

// In pixels. The box is as wide as the game's screen, and as tall as its text needs.
constexpr int kWidth = 480;
constexpr int kMargin = 28;
constexpr float kHeadingSize = 20;
constexpr float kMessageSize = 16;
constexpr int kHeadingGap = 14;
constexpr int kButtonGap = 26;
constexpr int kButtonWidth = 128;
constexpr int kButtonHeight = 40;
// Half the height, 20 of 40, so the button's ends are half circles.
constexpr float kButtonRounding = kButtonHeight / 2.f;
constexpr const char* kButtonCaption = "OK";

// The palette's cream, ink, coral, a darker coral for a held button, and paper.
constexpr uint32_t kBackground = 0xfff6e5;
constexpr uint32_t kInk = 0x54382e;
constexpr uint32_t kButton = 0xf98679;
constexpr uint32_t kHeldButton = 0xdc6a5e;
constexpr uint32_t kCaption = 0xfffdf7;

/// Opaque pixels, 0xRRGGBB, the top row first.
class Canvas {
public:
    Canvas(int width, int height) : m_Width(width), m_Height(height), m_Pixels(size_t(width) * height, kBackground) {}

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    uint32_t* Pixels() { return m_Pixels.data(); }

    /// `coverage` from 0 to 255.
    void Blend(int x, int y, int coverage, uint32_t color) {
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || coverage <= 0) return;
        uint32_t& pixel = m_Pixels[size_t(y) * m_Width + x];
        uint32_t mixed = 0;
        for (const int shift : {0, 8, 16}) {
            const int under = int(pixel >> shift & 0xff);
            const int over = int(color >> shift & 0xff);
            // Signed, since the new channel may be the darker one: at coverage 128, a blue of 229
            // under one of 121 gives 229 - 108 * 128 / 255 = 175. Coverage 255 gives exactly the
            // new colour.
            mixed |= uint32_t(under + (over - under) * std::min(coverage, 255) / 255) << shift;
        }
        pixel = mixed;
    }

    /// A rectangle whose corners are rounded by `radius`, its edges smoothed.
    void FillRounded(SDL_Rect rect, float radius, uint32_t color) {
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            for (int x = rect.x; x < rect.x + rect.w; ++x) {
                // From the pixel's centre to the nearest point of the rectangle shrunk by the radius.
                const float dx = std::max({rect.x + radius - (x + 0.5f), x + 0.5f - (rect.x + rect.w - radius), 0.f});
                const float dy = std::max({rect.y + radius - (y + 0.5f), y + 0.5f - (rect.y + rect.h - radius), 0.f});
                // The added half makes the edge one pixel wide: a centre right on the curve is
                // half covered, and one half a pixel further out not at all. The button's corner
                // pixel is 19.5 off both ways, a distance of 27.6, so 20.5 - 27.6 is clamped to 0.
                const float inside = std::clamp(radius + 0.5f - std::hypot(dx, dy), 0.f, 1.f);
                Blend(x, y, int(inside * 255), color);
            }
        }
    }

    /// With the top left of the text's box at `x`, `y`.
    void Write(const TextLayout& text, int x, int y, uint32_t color) {
        const int pixelSize = int(std::lround(text.fontSize));
        for (const TextLayout::Letter& letter : text.letters) {
            const Font::Bitmap glyph = Font::Render(letter.character, pixelSize, 0);
            const int left = x + int(std::lround(letter.pen.x)) + glyph.corner.x;
            // The pen's height counts up from the bottom of the text, while the canvas counts down
            // from the top, hence the subtraction from the text's height.
            const int top = y + int(std::lround(text.size.y - letter.pen.y)) - glyph.corner.y;
            for (int row = 0; row < glyph.size.y; ++row) {
                for (int column = 0; column < glyph.size.x; ++column)
                    Blend(left + column, top + row, glyph.coverage[size_t(row) * glyph.size.x + column], color);
            }
        }
    }

private:
    int m_Width;
    int m_Height;
    std::vector<uint32_t> m_Pixels;
};

TextLayout Paragraphs(const std::string& text, float fontSize, float lineSpacing) {
    return TextLayout(text, {.fontSize = fontSize,
                             .lineSpacing = lineSpacing,
                             .alignment = 0,
                             .box = {kWidth - 2 * kMargin, 0},
                             .isWrapped = true});
}

/// The box's picture, and where its button lies.
struct Face {
    // Must stay declared before `button`, whose initialiser asks the canvas for its height;
    // members are initialised in the order of their declaration.
    Canvas canvas;
    SDL_Rect button;

    Face(const std::string& title, const std::string& message)
        : Face(Paragraphs(title, kHeadingSize, 1.3f), Paragraphs(message, kMessageSize, 1.5f)) {}

    // Takes finished layouts, as their heights go into the canvas's. With a heading 26 high and a
    // body 48 high, the canvas is 28 + 26 + 14 + 48 + 26 + 40 + 28 = 210 high, and the button
    // starts at 210 - 28 - 40 = 142.
    Face(const TextLayout& heading, const TextLayout& body)
        : canvas(kWidth,
                 kMargin + int(heading.size.y) + kHeadingGap + int(body.size.y) + kButtonGap + kButtonHeight + kMargin),
          button{(kWidth - kButtonWidth) / 2, canvas.Height() - kMargin - kButtonHeight, kButtonWidth, kButtonHeight} {
        canvas.Write(heading, kMargin, kMargin, kInk);
        canvas.Write(body, kMargin, kMargin + int(heading.size.y) + kHeadingGap, kInk);
    }

    void DrawButton(bool isHeld) {
        canvas.FillRounded(button, kButtonRounding, isHeld ? kHeldButton : kButton);
        const TextLayout caption = Paragraphs(kButtonCaption, kMessageSize, 1);
        canvas.Write(caption, button.x + int(button.w - caption.size.x) / 2,
                     button.y + int(button.h - caption.size.y) / 2, kCaption);
    }
};

bool isInside(const SDL_Rect& rect, int x, int y) {
    const SDL_Point point{x, y};
    return SDL_PointInRect(&point, &rect);
}

bool isAnswerKey(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
}

void Present(SDL_Window* window, Face& face, bool isHeld) {
    face.DrawButton(isHeld);
    // Asked for each time, since SDL may replace a window's surface when the window changes. It
    // belongs to the window and is not freed here.
    SDL_Surface* target = SDL_GetWindowSurface(window);
    // Borrows the canvas's pixels without a copy, so the canvas must outlive it, and freeing it
    // leaves them alone.
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormatFrom(face.canvas.Pixels(), face.canvas.Width(), face.canvas.Height(), 32,
                                           face.canvas.Width() * 4, SDL_PIXELFORMAT_RGB888);
    if (target && picture) {
        SDL_BlitSurface(picture, nullptr, target, nullptr);
        SDL_UpdateWindowSurface(window);
    }
    SDL_FreeSurface(picture);
}

/// Until the player closes the box.
void Answer(SDL_Window* window, Face& face) {
    // Set by a press on the button and cleared when the mouse is let go, so a press that begins
    // elsewhere, or one released off the button, closes nothing.
    bool isPressed = false;
    bool isShownHeld = false;
    SDL_Keycode pressedKey = SDLK_UNKNOWN;
    Present(window, face, false);
    for (SDL_Event event; SDL_WaitEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT:
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return;
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) Present(window, face, isShownHeld);
            break;
        case SDL_KEYDOWN:
            // A key already down as the box opened, such as the Enter that started the game, is no answer.
            if (!event.key.repeat && isAnswerKey(event.key.keysym.sym)) pressedKey = event.key.keysym.sym;
            break;
        case SDL_KEYUP:
            // The answer falls on the release of the answer key pressed last: Space down, Enter
            // down, Space up leaves the box open until Enter comes up.
            if (event.key.keysym.sym == pressedKey) return;
            break;
        case SDL_MOUSEBUTTONDOWN:
            isPressed = event.button.button == SDL_BUTTON_LEFT && isInside(face.button, event.button.x, event.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (isPressed && isInside(face.button, event.button.x, event.button.y)) return;
            isPressed = false;
            break;
        default:
            break;
        }
        const bool isHeld = isPressed && (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK);
        if (isHeld != isShownHeld) Present(window, face, isShownHeld = isHeld);
    }
}

}  // namespace

bool Show(const std::string& title, const std::string& message) {
    try {
        Font::Load();
    } catch (const std::exception&) {
        return false;
    }
    if (!Display::StartDesktopVideo()) return false;
    // Needs the typeface, which measures the text, and comes before the window, which takes its
    // size from it.
    Face face(title, message);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          face.canvas.Width(), face.canvas.Height(), SDL_WINDOW_SHOWN);
    if (!window) return false;
    SDL_RaiseWindow(window);
    Answer(window, face);
    SDL_DestroyWindow(window);
    return true;
}

}  // namespace fluffin::ErrorBox
