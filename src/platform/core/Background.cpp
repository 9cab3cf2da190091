/*
 * Remembers running work as pairs of callbacks, which hide the type of its result, so that Flush
 * can wait for it.
 */
#include "platform/core/Background.h"

#include <vector>

namespace fluffin::Background {
namespace {

struct Work {
    std::function<void()> wait;
    std::function<bool()> isDone;
};

std::vector<Work>& Running() {
    static std::vector<Work> running;
    return running;
}

}  // namespace

namespace Detail {

void Track(std::function<void()> wait, std::function<bool()> isDone) {
    // Drops finished work, so the list does not keep growing between flushes.
    std::erase_if(Running(), [](const Work& work) { return work.isDone(); });
    Running().push_back({std::move(wait), std::move(isDone)});
}

}  // namespace Detail

void Flush() {
    for (const Work& work : Running()) work.wait();
    Running().clear();
}

}  // namespace fluffin::Background
