#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/graphics/Texture.h"

struct SDL_Window;

namespace fluffin {

class Renderer;

/// The window and its GL context, or a context alone. There is one, which lasts as long as the process.
class Display {
public:
    /// Begins to open the window (or, unless `isShown`, a context that needs no display) on a thread of its own, so
    /// that the game loads beside it. Call it once, from the main thread, before `Get`.
    static void BeginOpening(const char* title, bool isShown);
    /// Throws with a sentence for the player when there is no display to open a window on.
    static void RequireDisplay();
    /// Waits until an opening that has begun has ended, as the process must before it exits.
    static void AwaitOpening();
    /// The window; without one, a context that needs no display. Waits for the opening, and throws with a sentence
    /// for the player when there is no display or no usable GL.
    static Display& Get();
    /// Starts SDL's video for a window on the desktop, as the game's own does; false where there is no desktop.
    static bool StartDesktopVideo();

    /// Draws the scene and, in a window, shows it. Returns when the drawing is done.
    void Present();
    /// Draws the scene at the size of the game's screen.
    Image Capture();
    /// Makes the next frame draw everything, not only what has changed.
    void Forget();
    /// Makes the next frame show the whole picture again, as after something covered the window.
    void Reshow();
    int DrawCalls() const;

    /// Between the window and the whole of its display, with the game letterboxed in both.
    void ToggleFullscreen();
    /// Keeps the window's size, place, fullscreen and maximised state in the settings for the next start, and hides
    /// it.
    void Close();
    /// Follows the player's moves and resizes of the window, to know its place when it is no longer maximised.
    void NoteMoved();

    /// From fractions of the window, counted from its top left, to the virtual screen.
    Vec2 ToVirtual(Vec2 windowFraction) const;
    /// In the units of mouse events.
    Vec2 WindowSize() const;

private:
    /// A window's place on the desktop, in the units of mouse events.
    struct Place {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool isFullscreen = false;
        bool isMaximised = false;

        /// Where the window is now.
        void Read(SDL_Window* window);
    };

    /// What the opening needs of the game's files, read on the main thread beforehand.
    struct Wish {
        std::string title;
        bool isShown = false;
        /// Where the last run left the window.
        std::optional<Place> saved;
        std::string icon;

        static Wish Of(const char* title, bool isShown);
    };

    /// Makes the context current on the calling thread.
    explicit Display(const Wish& wish);
    /// Gives the context up, for another thread to take.
    void Release();
    /// Takes the context on the calling thread, which draws from then on.
    void TakeOver();

    /// Where the last run left the window, if it still fits on a display; otherwise centred and as large as fits.
    static Place FirstPlace(const std::optional<Place>& saved);
    void ShowIcon(const std::string& bytes);
    /// No smaller than the game can be read at.
    void KeepReadable();

    /// Where the game's screen lies in the window, in pixels.
    Rect Fitted() const;
    Vec2 DrawableSize() const;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_isShown;
    /// Where the window was last while neither fullscreen nor maximised, and where before that.
    Place m_Windowed;
    Place m_WindowedBefore;
    /// Where the window shows the picture; empty when it must be shown again.
    Rect m_Shown;
    std::unique_ptr<Renderer> m_Renderer;
};

}  // namespace fluffin
