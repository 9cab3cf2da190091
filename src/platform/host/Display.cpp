#include "platform/host/Display.h"

#include <SDL.h>

#include <fmt/format.h>

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/core/StartError.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"

namespace fluffin {
namespace {

constexpr const char* kDesktopId = "net.fluffin.Fluffin";

Display* display = nullptr;
/// The thread that opens it; see `BeginOpening`.
std::thread* opening = nullptr;
std::exception_ptr openingError;

/// So that the desktop finds the window's menu entry, and its icon. SDL reads these from the environment, which is
/// changed here, before the start runs anything beside the main thread that reads it.
const bool isNamedForTheDesktop = [] {
    setenv("SDL_VIDEO_X11_WMCLASS", kDesktopId, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopId, 0);
    return true;
}();

/// Mesa's software renderer starts a thread for every processor, which keeps many cores busy for a picture of this
/// size: few are as fast. The variable is read by that renderer alone, so a graphics card's driver is unaffected, and a
/// player's own setting stands.
const bool isSoftwareRendererModest = [] {
    constexpr int kFewestThreads = 2;
    constexpr int kMostThreads = 4;
    cpu_set_t usable;
    const int processors = sched_getaffinity(0, sizeof(usable), &usable) == 0 ? CPU_COUNT(&usable) : kMostThreads;
    setenv("LP_NUM_THREADS", std::to_string(std::clamp(processors, kFewestThreads, kMostThreads)).c_str(), 0);
    return true;
}();

/// Wayland's library complains on stderr of a missing runtime folder before SDL goes on to say that there is no
/// display; without that folder no Wayland display can be reached anyway.
void SkipUnreachableWayland() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    const bool isReachable =
        (wayland && wayland[0] == '/') || (runtime && std::filesystem::is_directory(runtime, error));
    if (!isReachable && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

/// Starts SDL's video, on a display for a window that is shown, or off screen.
void StartVideo(bool isShown) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!isShown) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (isShown ? !Display::StartDesktopVideo() : SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw StartError("There is no display to open a window on.", "ウィンドウを開けるディスプレイがありません。");
    }
}

}  // namespace

void Display::RequireDisplay() {
    StartVideo(true);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::BeginOpening(const char* title, bool isShown) {
    opening = new std::thread([wish = Wish::Of(title, isShown)] {
        try {
            display = new Display(wish);
            display->Release();
        } catch (...) {
            openingError = std::current_exception();
        }
        // SDL keeps its own data for each thread that calls it, and frees it by itself only for threads that it made.
        SDL_TLSCleanup();
    });
}

void Display::AwaitOpening() {
    if (opening && opening->joinable()) opening->join();
}

Display& Display::Get() {
    if (opening) {
        AwaitOpening();
        delete std::exchange(opening, nullptr);
        try {
            if (openingError) std::rethrow_exception(openingError);
            display->TakeOver();
        } catch (...) {
            openingError = std::current_exception();
            throw;
        }
    }
    if (openingError) std::rethrow_exception(openingError);
    if (!display) {
        display = new Display(Wish::Of("", false));
        display->TakeOver();
    }
    return *display;
}

Display::Display(const Wish& wish) : m_isShown(wish.isShown) {
    const bool isShown = wish.isShown;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    StartVideo(isShown);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    m_Windowed = isShown ? FirstPlace(wish.saved) : Place{.width = 1, .height = 1};
    const Uint32 fullscreen = m_Windowed.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    const Uint32 maximised = m_Windowed.isMaximised ? SDL_WINDOW_MAXIMIZED : 0;
    m_Window =
        SDL_CreateWindow(wish.title.c_str(), m_Windowed.x, m_Windowed.y, m_Windowed.width, m_Windowed.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen | maximised);
    m_WindowedBefore = m_Windowed;
    if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) {
        throw StartError(fmt::format("OpenGL ES 3 cannot be used here ({}).", SDL_GetError()),
                         fmt::format("ここでは OpenGL ES 3 が使えません（{}）。", SDL_GetError()));
    }
    if (isShown) {
        ShowIcon(wish.icon);
        KeepReadable();
    }
}

bool Display::StartDesktopVideo() {
    SkipUnreachableWayland();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

void Display::Release() {
    SDL_GL_MakeCurrent(m_Window, nullptr);
}

void Display::TakeOver() {
    if (SDL_GL_MakeCurrent(m_Window, m_Context) != 0) {
        throw StartError(fmt::format("OpenGL ES 3 cannot be used here ({}).", SDL_GetError()),
                         fmt::format("ここでは OpenGL ES 3 が使えません（{}）。", SDL_GetError()));
    }
    if (m_isShown) SDL_GL_SetSwapInterval(1);
    m_Renderer = std::make_unique<Renderer>();
}

void Display::Present() {
    if (!m_isShown) {
        m_Renderer->Draw(Screen::Size());
        glFinish();
        return;
    }
    const Rect fitted = Fitted();
    const Gl::Target& picture = m_Renderer->Draw(fitted.Size());
    // The window keeps showing a picture that has not changed, and the window system gets none of its pixels.
    const Rect changed = m_Renderer->Changed();
    if (fitted == m_Shown && (changed.width <= 0 || changed.height <= 0)) return;
    m_Shown = fitted;
    if (fitted.Size() != DrawableSize()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        const Color margin = Screen::CurrentSettings().marginColor;
        glClearColor(margin.r, margin.g, margin.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    picture.CopyTo(0, {fitted.x, fitted.y});
    SDL_GL_SwapWindow(m_Window);
}

Image Display::Capture() {
    const glm::ivec2 size = Screen::Size();
    Image image{size.x, size.y, std::vector<uint8_t>(size_t{4} * size.x * size.y)};
    m_Renderer->Draw(size).Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL counts rows from the bottom.
    const auto row = [&](int y) { return image.pixels.begin() + ptrdiff_t{4} * size.x * y; };
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return image;
}

void Display::Forget() {
    m_Renderer->Forget();
}

void Display::Reshow() {
    m_Shown = {};
}

int Display::DrawCalls() const {
    return m_Renderer->DrawCalls();
}

Vec2 Display::ToVirtual(Vec2 windowFraction) const {
    const Rect fitted = Fitted();
    const Vec2 pixels = Vec2(windowFraction.x, 1 - windowFraction.y) * DrawableSize();
    return Screen::ToVirtual((pixels - Vec2(fitted.x, fitted.y)) / fitted.Size() * Screen::Size());
}

Vec2 Display::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(m_Window, &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Display::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return glm::max(size, 1);
}

Rect Display::Fitted() const {
    const Vec2 room = DrawableSize() / Screen::Size();
    const Vec2 size = glm::max(glm::round(Screen::Size() * std::min(room.x, room.y)), 1.f);
    const Vec2 corner = glm::floor((DrawableSize() - size) / 2.f);
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace fluffin
