// The window as a citizen of the desktop: its icon, fullscreen, and the place that it takes up again at the next start.
#include <SDL.h>

#include "platform/core/Resources.h"
#include "platform/core/Strings.h"
#include "platform/files/SettingsFile.h"
#include "platform/graphics/Screen.h"
#include "platform/host/Display.h"

namespace fluffin {
namespace {

/// Of the desktop's height, so that the window's title stays in reach.
constexpr float kTallestWindow = 0.92f;
constexpr int kSmallestSide = 100;
constexpr std::string_view kIcon = "icons/128x128/apps/net.fluffin.Fluffin.png";
constexpr std::string_view kPlaceKey = "window";
/// "1" when the window was maximised; the place above is then where it goes when it is not.
constexpr std::string_view kMaximisedKey = "window-maximised";
/// Enough to read the game by.
constexpr int kNarrowest = 240;
constexpr int kLowest = 400;

/// "x,y,width,height,fullscreen", such as "80,40,480,800,0".
std::optional<std::vector<int>> SavedNumbers() {
    const std::optional<std::string> text = SettingsFile::Get(kPlaceKey);
    if (!text) return std::nullopt;
    std::vector<int> numbers;
    for (const std::string& part : Strings::Split(*text, ',')) {
        const std::optional<int> number = Strings::ParseInt(part);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() != 5) return std::nullopt;
    return numbers;
}

/// A quit that changes nothing writes nothing, since every write waits for the disk.
void Keep(std::string_view key, const std::string& value) {
    if (SettingsFile::Get(key) != value) SettingsFile::Set(key, value);
}

bool isOnSomeDisplay(const SDL_Rect& window) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        // The title bar, by which the player moves it, must be in reach.
        const SDL_Rect title{window.x, window.y, window.w, kSmallestSide / 2};
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && SDL_HasIntersection(&title, &bounds)) return true;
    }
    return false;
}

}  // namespace

Display::Wish Display::Wish::Of(const char* title, bool isShown) {
    Wish wish{.title = title, .isShown = isShown, .saved = std::nullopt, .icon = {}};
    if (!isShown) return wish;
    if (const auto numbers = SavedNumbers()) {
        wish.saved = Place{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3], (*numbers)[4] != 0};
        wish.saved->isMaximised = SettingsFile::Get(kMaximisedKey) == "1";
    }
    wish.icon = Resources::Read(kIcon).value_or("");
    return wish;
}

Display::Place Display::FirstPlace(const std::optional<Place>& saved) {
    if (saved) {
        const SDL_Rect window{saved->x, saved->y, saved->width, saved->height};
        if (std::min(window.w, window.h) >= kSmallestSide && isOnSomeDisplay(window)) return *saved;
    }
    Vec2 size = Screen::Size();
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        const Vec2 room = Vec2(desktop.w, desktop.h) * kTallestWindow / Screen::Size();
        size *= std::min({1.f, room.x, room.y});
    }
    Place place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y), false};
    place.isMaximised = saved && saved->isMaximised;
    return place;
}

void Display::KeepReadable() {
    SDL_SetWindowMinimumSize(m_Window, kNarrowest, kLowest);
}

void Display::ShowIcon(const std::string& bytes) {
    Image icon = Image::Decode(bytes);
    if (icon.pixels.empty()) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              4 * icon.width, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(m_Window, surface);
    SDL_FreeSurface(surface);
}

void Display::Place::Read(SDL_Window* window) {
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &width, &height);
    // A new window is placed by its frame, but tells where its inside is; without this it would creep down by its
    // title bar at every start.
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
        x -= left;
        y -= top;
    }
}

void Display::NoteMoved() {
    if (!m_isShown || SDL_GetWindowFlags(m_Window) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) return;
    m_WindowedBefore = m_Windowed;
    m_Windowed.Read(m_Window);
}

void Display::ToggleFullscreen() {
    if (!m_isShown) return;
    const Uint32 flags = SDL_GetWindowFlags(m_Window);
    const bool isFullscreen = flags & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!isFullscreen && !(flags & SDL_WINDOW_MAXIMIZED)) m_Windowed.Read(m_Window);
    SDL_SetWindowFullscreen(m_Window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!isFullscreen) return;
    // Without a window manager nothing else gives the window its old place back.
    SDL_SetWindowSize(m_Window, m_Windowed.width, m_Windowed.height);
    SDL_SetWindowPosition(m_Window, m_Windowed.x, m_Windowed.y);
}

void Display::Close() {
    if (!m_isShown) return;
    const Uint32 flags = SDL_GetWindowFlags(m_Window);
    const bool isMaximised = flags & SDL_WINDOW_MAXIMIZED;
    Place place = m_Windowed;
    place.isFullscreen = flags & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!place.isFullscreen && !isMaximised) place.Read(m_Window);
    // The window system may tell the new size before it tells that the window is maximised.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_Window, &width, &height);
    if (isMaximised && place.width == width && place.height == height) place = m_WindowedBefore;
    Keep(kPlaceKey, fmt::format("{},{},{},{},{:d}", place.x, place.y, place.width, place.height, place.isFullscreen));
    Keep(kMaximisedKey, isMaximised ? "1" : "0");
    SDL_HideWindow(m_Window);
}

}  // namespace fluffin
