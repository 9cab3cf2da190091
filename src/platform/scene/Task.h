#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace fluffin {

/// A coroutine that `Component::StartTask` runs. It can `co_await` the waits below, or another task.
class [[nodiscard]] Task {
public:
    /// The two moments of a frame at which tasks resume.
    enum class Moment { eAfterUpdate, eEndOfFrame };
    using Condition = std::function<bool(Moment)>;

    struct promise_type {
        Condition isReady;
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    struct [[nodiscard]] Wait {
        Condition isOver;

        bool await_ready() const { return false; }
        void await_suspend(Handle waiter) { waiter.promise().isReady = std::move(isOver); }
        void await_resume() const {}
    };

    Task(Task&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task();

    /// Resumes the task if its wait is over; true once it has ended. Rethrows what it threw.
    bool Poll(Moment moment);

    bool await_ready() { return Poll(Moment::eAfterUpdate); }
    void await_suspend(Handle waiter);
    void await_resume() const {}

private:
    explicit Task(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

Task::Wait NextFrame();
/// After this frame's drawing.
Task::Wait EndOfFrame();
Task::Wait Seconds(float seconds);
/// Asks once a frame.
Task::Wait Until(std::function<bool()> condition);

}  // namespace fluffin
