/*
 * Runs a coroutine by asking, at each poll, whether the condition left in its promise holds. A
 * wait stores its own condition there, and awaiting a task stores one that polls that task, so
 * polling the outermost task drives the whole chain.
 */
#include "platform/scene/Task.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/scene/Scene.h"

namespace fluffin {
namespace {

// A count below 1 becomes 1, so even a wait of no seconds lasts into a later frame.
Task::Wait Frames(int64_t count) {
    const int64_t due = Scene::FrameCount() + std::max<int64_t>(count, 1);
    return {[due](Task::Moment moment) { return moment == Task::Moment::eAfterUpdate && Scene::FrameCount() >= due; }};
}

}  // namespace

Task::~Task() {
    if (m_Handle) m_Handle.destroy();
}

bool Task::Poll(Moment moment) {
    if (m_Handle.done()) return true;
    promise_type& promise = m_Handle.promise();
    if (promise.isReady && !promise.isReady(moment)) return false;
    m_Handle.resume();
    // An exception also ends the coroutine, so a later poll just returns true.
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, {}));
    return m_Handle.done();
}

void Task::await_suspend(Handle waiter) {
    waiter.promise().isReady = [this](Moment moment) { return Poll(moment); };
}

Task::Wait NextFrame() {
    return Frames(1);
}

Task::Wait EndOfFrame() {
    return {[](Task::Moment moment) { return moment == Task::Moment::eEndOfFrame; }};
}

Task::Wait Seconds(float seconds) {
    return Frames(Scene::FramesIn(seconds));
}

Task::Wait Until(std::function<bool()> condition) {
    return {[condition = std::move(condition)](Task::Moment moment) {
        return moment == Task::Moment::eAfterUpdate && condition();
    }};
}

}  // namespace fluffin
