#include "platform/host/FrameLoop.h"

#include <malloc.h>

#include "platform/audio/Audio.h"
#include "platform/core/Application.h"
#include "platform/core/Guard.h"
#include "platform/graphics/DrawList.h"
#include "platform/input/InputFeed.h"
#include "platform/net/Http.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/text/Font.h"

namespace fluffin::FrameLoop {
namespace {

constexpr std::string_view kStandardCameras = "Widgets/StandardCameras";
/// In all, so that the game ends soon after its window closes.
constexpr std::chrono::milliseconds kQuitFlushTime(150);
/// An answer may lead to a further request, such as an update after a query.
constexpr int kQuitFlushRounds = 3;

bool paused = false;

/// The software renderer allocates at every draw, and handing that memory back each time would triple a frame's cost.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 4 * kMegabyte);
}

void DeliverRequests() {
    Guarded([] { return "A finished request"; }, Http::Deliver);
}

}  // namespace

void Start(std::string_view scene) {
    KeepFreedMemory();
    Application::RunStartSteps();
    Templates::Instantiate(scene);
    if (DrawList().Cameras().empty()) Templates::Instantiate(kStandardCameras);
    // They may have opened beside the scene; a missing font ends the start here.
    Font::Load();
}

void Step() {
    if (paused) return DeliverRequests();
    InputFeed::BeginFrame();
    if (Scene::FrameCount() > 0) {
        DeliverRequests();
        Application::RunPosted();
    }
    Scene::RunFrame();
    Audio::Advance(kFrameTime);
}

void SetPaused(bool isPaused) {
    if (std::exchange(paused, isPaused) == isPaused) return;
    Audio::SetPaused(isPaused);
    Scene::Pause(isPaused);
}

bool isPaused() {
    return paused;
}

void Quit() {
    Scene::Quit();
    Application::RunAtQuit();
    const auto deadline = std::chrono::steady_clock::now() + kQuitFlushTime;
    for (int round = 0; round < kQuitFlushRounds; ++round) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        Http::Flush(std::max(left, std::chrono::milliseconds(0)));
        DeliverRequests();
    }
    Audio::Close();
}

}  // namespace fluffin::FrameLoop
