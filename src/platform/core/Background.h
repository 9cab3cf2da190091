#pragma once

#include <chrono>
#include <functional>
#include <future>

/// Work that must not hold up a frame, such as decoding a download, on threads of its own. Called from the main
/// thread only.
namespace fluffin::Background {

namespace Detail {
void Track(std::function<void()> wait, std::function<bool()> isDone);
}  // namespace Detail

/// Runs `work` on a thread of its own; the future is ready once it is done. `work` owns all that it touches.
template <class T>
std::shared_future<T> Run(std::function<T()> work) {
    std::shared_future<T> done = std::async(std::launch::async, std::move(work)).share();
    Detail::Track([done] { done.wait(); },
                  [done] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return done;
}

/// Waits until all work is done. The driver does so before each frame, so that a run repeats exactly.
void Flush();

}  // namespace fluffin::Background
