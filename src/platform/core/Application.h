#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace fluffin {

inline constexpr int kFramesPerSecond = 60;
/// Every frame lasts this many seconds of game time.
inline constexpr float kFrameTime = 1.f / kFramesPerSecond;
/// Every physics step lasts this many seconds.
inline constexpr float kPhysicsStepTime = 0.02f;

namespace Application {

bool isJapanese();
/// Ends the game after this frame, through the quit callbacks.
void Quit();
/// Opens an http or https address in the browser, which pauses and resumes the game. Refuses any other.
bool OpenUrl(std::string_view url);

/// Runs `callback` at the top of the next frame.
void Post(std::function<void()> callback);
/// Adds a step that the host runs before it builds the first scene, for what the game must have whole before it plays
/// (its tables). What a step throws ends the start, and a `StartError` tells the player why. Callable from a static.
bool AddStartStep(void (*step)());
/// Runs `callback` at the quit, after every quit callback; the last one set counts.
void AtQuit(std::function<void()> callback);
/// A word for the player once the game has closed, when nothing else can show it.
void TellAtQuit(std::string title, std::string message);

// For the host and its tests.

void SetJapanese(bool isJapanese);
bool isQuitting();
/// The address that the game asked to open since the last call, or an empty text.
std::string TakeUrl();
void RunPosted();
void RunStartSteps();
void RunAtQuit();
struct QuitWord {
    std::string title;
    std::string message;
};
/// What `TellAtQuit` left, and forgets it; an empty message when there is none.
QuitWord TakeQuitWord();

}  // namespace Application
}  // namespace fluffin
