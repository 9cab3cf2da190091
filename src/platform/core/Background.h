#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>

/// Work that must not hold up a frame, such as decoding a download, on threads of its own. Called from the main
/// thread only.
namespace fluffin::Background {

namespace Detail {
void Track(std::function<void()> wait, std::function<bool()> isDone);
}  // namespace Detail

/// Runs `work` on a thread of its own; the future is ready once it is done, and its result is taken once.
/// `work` owns all that it touches.
template <class T>
std::shared_ptr<std::future<T>> Run(std::function<T()> work) {
    const auto done = std::make_shared<std::future<T>>(std::async(std::launch::async, std::move(work)));
    Detail::Track(
        [done] {
            if (done->valid()) done->wait();
        },
        [done] { return !done->valid() || done->wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return done;
}

/// Waits until all work is done. The driver does so before each frame, so that a run repeats exactly.
void Flush();

}  // namespace fluffin::Background
