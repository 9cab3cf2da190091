/*
 * Holds what the game asks for until the host collects it. Requests are only stored here; the Take
 * functions hand one over and reset it, and the Run functions call what was stored.
 */
#include "platform/core/Application.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/Guard.h"

namespace fluffin::Application {
namespace {

bool japanese = false;
bool quitting = false;
std::string pendingUrl;
std::vector<std::function<void()>> posted;
std::function<void()> atQuit;
QuitWord quitWord;

// A function static, so that a static in another source file can add a step before this file's own
// variables are built.
std::vector<void (*)()>& StartSteps() {
    static std::vector<void (*)()> steps;
    return steps;
}

}  // namespace

bool isJapanese() {
    return japanese;
}

void Quit() {
    quitting = true;
}

bool OpenUrl(std::string_view url) {
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    // Refuses spaces and control characters anywhere; as unsigned char, UTF-8 bytes above 127 do
    // not count as negative.
    if (!isWeb || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) {
        Log::Line("Refused to open {}", url);
        return false;
    }
    Log::Line("Opening {}", url);
    pendingUrl = url;
    return true;
}

void Post(std::function<void()> callback) {
    posted.push_back(std::move(callback));
}

bool AddStartStep(void (*step)()) {
    StartSteps().push_back(step);
    // A result lets the initializer of a static variable make the call.
    return true;
}

void AtQuit(std::function<void()> callback) {
    atQuit = std::move(callback);
}

void TellAtQuit(std::string title, std::string message) {
    quitWord = {std::move(title), std::move(message)};
}

void RunAtQuit() {
    if (atQuit) Guarded([] { return "The last quit callback"; }, atQuit);
}

QuitWord TakeQuitWord() {
    return std::exchange(quitWord, {});
}

void SetJapanese(bool isJapanese) {
    japanese = isJapanese;
}

bool isQuitting() {
    return quitting;
}

std::string TakeUrl() {
    return std::exchange(pendingUrl, {});
}

void RunStartSteps() {
    for (void (*step)() : StartSteps()) step();
}

void RunPosted() {
    // The list is emptied first, so what a callback posts waits for the next RunPosted.
    for (const auto& callback : std::exchange(posted, {})) Guarded([] { return "A posted callback"; }, callback);
}

}  // namespace fluffin::Application
