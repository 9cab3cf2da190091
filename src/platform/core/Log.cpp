/*
 * Passes all lines through one locked Write, which prints them and keeps the latest, whatever
 * their level. Faults also gather in a list of their own until TakeFaults empties it.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <deque>
#include <mutex>
#include <utility>

namespace fluffin::Log {
namespace {

constexpr size_t kLinesKept = 256;

// Work off the main thread logs too.
struct State {
    std::mutex mutex;
    // This sink does no locking of its own, so the logger is used only under the mutex.
    spdlog::logger logger{"fluffin", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::deque<std::string> recent;
    std::vector<std::string> faults;
};

State& TheState() {
    static State state;
    return state;
}

void Write(spdlog::level::level_enum level, std::string_view text) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    // A fault in a per-frame callback would otherwise print sixty lines a second.
    if (state.recent.empty() || state.recent.back() != text) state.logger.log(level, text);
    // Kept even when not printed: A, A, B prints two lines and keeps three.
    state.recent.emplace_back(text);
    if (state.recent.size() > kLinesKept) state.recent.pop_front();
}

}  // namespace

void Line(std::string_view text) {
    Write(spdlog::level::debug, text);
}

void Warning(std::string_view text) {
    Write(spdlog::level::warn, text);
}

void Fault(std::string_view text) {
    Write(spdlog::level::err, text);
    // Locked only after Write has let go of the same mutex, which cannot be locked twice by one
    // thread.
    const std::scoped_lock lock(TheState().mutex);
    // A full list keeps the earliest faults, while the recent lines lose their oldest.
    if (TheState().faults.size() < kLinesKept) TheState().faults.emplace_back(text);
}

std::vector<std::string> TakeFaults() {
    const std::scoped_lock lock(TheState().mutex);
    return std::exchange(TheState().faults, {});
}

std::vector<std::string> Recent() {
    const std::scoped_lock lock(TheState().mutex);
    return {TheState().recent.begin(), TheState().recent.end()};
}

void SetVerbose(bool isVerbose) {
    const std::scoped_lock lock(TheState().mutex);
    // Line writes at debug level, so it prints only when verbose.
    TheState().logger.set_level(isVerbose ? spdlog::level::debug : spdlog::level::info);
}

}  // namespace fluffin::Log
