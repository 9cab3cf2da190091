/*
 * Runs the game in a window: turns the window's events into input, steps the game at a fixed rate
 * and draws between steps. `Open` must come before `Play`, which loads the first scene while the
 * window opens and then loops until a signal or the game ends it. Each round takes in the events,
 * steps once or more to catch up with the clock, draws once and sleeps until the next step is due.
 * An error at the start leaves `Play` as an exception, which `ShowStartError` can put before the
 * player.
 */
#include "platform/host/Window.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/core/Application.h"
#include "platform/core/Guard.h"
#include "platform/core/StartError.h"
#include "platform/graphics/Screen.h"
#include "platform/host/Display.h"
#include "platform/host/ErrorBox.h"
#include "platform/host/FrameLoop.h"
#include "platform/input/InputFeed.h"
#include "platform/input/Keyboard.h"

namespace fluffin::Window {
namespace {

using RealTime = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
/// Beyond this the game slows down rather than skip more drawing.
constexpr int kMostUpdatesPerDraw = 6;
constexpr Vec2 kSecondFingerOffset{60, 0};
constexpr const char* kEnglishTitle = "Fluffin cannot start";

// A signal handler may do little more than set such a flag, so the work of quitting waits for the
// loop in `Play`. A signal that comes while the scene loads ends that loop before its first round.
std::atomic<bool> isSignalled = false;

/// Turns SDL's events into the host's input.
class EventPump {
public:
    void Run() {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        // Compared once a round, after the events, since the game may open or drop its keyboard
        // during a step; SDL is told only when the two differ.
        const bool isTyping = Keyboard::Current() != nullptr;
        if (isTyping != static_cast<bool>(SDL_IsTextInputActive())) isTyping ? StartTyping() : SDL_StopTextInput();
    }

private:
    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            return Application::Quit();
        case SDL_WINDOWEVENT:
            return HandleWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleButton(event.button);
        case SDL_MOUSEMOTION:
            return MoveMouse(event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            return TurnWheel(event.wheel);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
            return HandleKeys(event);
        default:
            // SDL reports much that the game has no use for.
            return;
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_MINIMIZED) FrameLoop::SetPaused(true);
        // A minimised window may come back maximised, so either event ends the pause; `SetPaused`
        // ignores a state it already has.
        if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
            FrameLoop::SetPaused(false);
        // The releases may go to another window, which would leave fingers held down here.
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) LiftAll();
        if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Display::Get().Reshow();
        if (event.event == SDL_WINDOWEVENT_MOVED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Display::Get().NoteMoved();
    }

    void HandleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        MoveMouse(event.x, event.y);
        if (event.state == SDL_RELEASED) return LiftAll();
        m_MouseFingers = SDL_GetModState() & KMOD_SHIFT ? 2 : 1;
        for (int i = 0; i < m_MouseFingers; ++i) InputFeed::Down(i, MouseFinger(i));
    }

    void MoveMouse(int x, int y) {
        // A mouse at 240, 200 in a window of 480 by 800 gives the fraction 0.5, 0.25. The place is
        // kept even with no finger down, for the next press.
        m_Mouse = Display::Get().ToVirtual(Vec2(x, y) / Display::Get().WindowSize());
        for (int i = 0; i < m_MouseFingers; ++i) InputFeed::Move(i, MouseFinger(i));
    }

    static void TurnWheel(const SDL_MouseWheelEvent& event) {
        // SDL counts up for away from the player, and right for right; touchpads give fractions of a notch.
        const float flip = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        // A notch away from the player, 1 from SDL, becomes -1; with the direction flipped, that 1
        // stays 1.
        const float notches = -flip * event.preciseY;
        const float sideways = flip * event.preciseX;
        if (notches != 0 || sideways != 0) InputFeed::Wheel(notches, sideways);
    }

    Vec2 MouseFinger(int finger) const { return finger == 0 ? m_Mouse : m_Mouse + kSecondFingerOffset; }

    void HandleFinger(const SDL_TouchFingerEvent& event) {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        const bool isNew = event.type == SDL_FINGERDOWN;
        // A new finger takes the first free slot, and a known one is found by its id. With every
        // slot taken, or for an id that `LiftAll` forgot, there is none and the event is dropped.
        const auto slot = std::ranges::find(m_Fingers, isNew ? std::nullopt : std::optional(event.fingerId));
        if (slot == m_Fingers.end()) return;
        const int finger = slot - m_Fingers.begin();
        const Vec2 position = Display::Get().ToVirtual({event.x, event.y});
        *slot = event.fingerId;
        isNew ? InputFeed::Down(finger, position) : InputFeed::Move(finger, position);
        if (event.type != SDL_FINGERUP) return;
        InputFeed::Up(finger);
        slot->reset();
    }

    void LiftAll() {
        for (int i = 0; i < InputFeed::kFingerCount; ++i) InputFeed::Up(i);
        m_MouseFingers = 0;
        m_Fingers = {};
    }

    static void HandleKeys(const SDL_Event& event) {
        // Held for the whole call, so the keyboard lives on even if `Finish` makes the game drop
        // it.
        const std::shared_ptr<Keyboard> keyboard = Keyboard::Current();
        if (keyboard && event.type == SDL_TEXTINPUT) keyboard->Type(event.text.text);
        if (keyboard && event.type == SDL_TEXTEDITING) keyboard->SetComposition(event.edit.text);
        // While the input method composes, the keys are its own.
        if (event.type != SDL_KEYDOWN || (keyboard && !keyboard->Composition().empty())) return;
        const SDL_Keycode key = event.key.keysym.sym;
        const bool isEnter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
        if (key == SDLK_F11 || (isEnter && event.key.keysym.mod & KMOD_ALT)) {
            // A held key toggles once. Its repeats end here too, so Alt+Enter does not reach
            // `Finish`.
            if (!event.key.repeat) Display::Get().ToggleFullscreen();
            return;
        }
        if (key == SDLK_ESCAPE && !event.key.repeat) InputFeed::Back();
        if (keyboard && key == SDLK_BACKSPACE) keyboard->Backspace();
        if (keyboard && isEnter) keyboard->Finish();
    }

    static void StartTyping() {
        const glm::ivec2 window = Display::Get().WindowSize();
        // Tells the input method where the text is, so that its candidates appear nearby: in a
        // window of 480 by 800, a strip 240 by 50 at 120, 750.
        const SDL_Rect strip{window.x / 4, window.y * 15 / 16, window.x / 2, window.y / 16};
        SDL_StartTextInput();
        SDL_SetTextInputRect(&strip);
    }

    Vec2 m_Mouse{0};
    int m_MouseFingers = 0;
    std::array<std::optional<SDL_FingerID>, InputFeed::kFingerCount> m_Fingers;
};

/// One line of the game's own on stderr, in the player's language.
void Tell(std::string_view english, std::string_view japanese) {
    fmt::print(stderr, "fluffin: {}\n", Application::isJapanese() ? japanese : english);
}

void OpenRequestedLink() {
    const std::string url = Application::TakeUrl();
    if (url.empty()) return;
    FrameLoop::SetPaused(true);
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
    FrameLoop::SetPaused(false);
}

}  // namespace

void RequireDisplay() {
    Display::RequireDisplay();
}

void Open(const char* title) {
    Display::BeginOpening(title, true);
}

void Play(std::string_view scene) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { isSignalled = true; });
    Audio::Open(true);
    try {
        FrameLoop::Start(scene);
    } catch (...) {
        // The opening runs on a thread of its own, which must have ended before the error can end
        // the process.
        Display::AwaitOpening();
        throw;
    }
    // The window opened beside the loading of the first scene.
    Display::Get();
    // Only once there is a window, whose absence would be the one thing to say.
    if (Audio::isMissingDevice())
        Tell("There is no sound device, so the sounds are off.", "音を出せる機器がないため、音は出ません。");
    Screen::CurrentSettings().isNeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

    EventPump events;
    RealTime::time_point due = RealTime::now();
    while (!isSignalled && !Application::isQuitting()) {
        events.Run();
        int updates = 0;
        do {
            // Example, with steps that take no time: 2.2 frames late, the first step leaves the
            // clock 1.2 frames past `due`, more than the half allowed, so a second follows; that
            // leaves 0.2, and the picture is drawn.
            FrameLoop::Step();
            OpenRequestedLink();
            due += kFrame;
        } while (RealTime::now() > due + kFrame / 2 && ++updates < kMostUpdatesPerDraw && !Application::isQuitting());
        // Still late after six steps: the debt is dropped, or the rounds that follow would have to
        // work it off as well.
        if (updates == kMostUpdatesPerDraw) due = RealTime::now();
        if (!FrameLoop::isPaused()) Guarded([] { return "Drawing"; }, [] { Display::Get().Present(); });
        std::this_thread::sleep_until(due);
    }
    // Comes before the quit work, which may wait for requests, so that the window goes at once.
    Display::Get().Close();
    FrameLoop::Quit();
    // The window is gone, so a box of the system's own says it.
    if (const Application::QuitWord word = Application::TakeQuitWord(); !word.message.empty()) {
        fmt::print(stderr, "fluffin: {}\n", word.message);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, word.title.c_str(), word.message.c_str(), nullptr);
    }
}

void ShowStartError(const std::exception& error, bool isJapanese) {
    Display::AwaitOpening();
    const auto* startError = dynamic_cast<const StartError*>(&error);
    const std::string message = isJapanese && startError ? startError->Japanese() : error.what();
    if (ErrorBox::Show(isJapanese ? "Fluffin を始められません" : kEnglishTitle, message)) return;
    // This box needs neither the game's typeface nor a window of the game's, so it can still
    // appear when `Show` gives false.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kEnglishTitle, error.what(), nullptr);
}

}  // namespace fluffin::Window
