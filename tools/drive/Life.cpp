/*
 * Runs a driver in a forked child and talks to it over two pipes, with one JSON message on each
 * line. The parent sends a script line and blocks until the child answers with an outcome and its
 * clock. The child also answers once after starting, before it reads any line, and the constructor
 * waits for that. The two sides must keep strictly to these turns, or an answer would be taken for
 * the wrong line.
 */
#include "drive/Life.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "platform/core/Locale.h"
#include "platform/core/StartError.h"
#include "platform/time/Clock.h"

namespace fluffin {
namespace {

using Json = nlohmann::json;

void Send(std::FILE* pipe, const Json& message) {
    // The dump escapes line breaks within texts, so the newline marks the end of a message.
    // Invalid UTF-8 is replaced rather than thrown on.
    fmt::print(pipe, "{}\n", message.dump(-1, ' ', false, Json::error_handler_t::replace));
    // The other side blocks until the message arrives, so it must not stay in the buffer.
    std::fflush(pipe);
}

/// Null when the other side has gone.
Json Receive(std::FILE* pipe) {
    std::string line;
    for (int letter = std::fgetc(pipe); letter != EOF; letter = std::fgetc(pipe)) {
        // A message cut off before its newline is dropped, and the caller gets null.
        if (letter == '\n') return Json::parse(line);
        line += static_cast<char>(letter);
    }
    return nullptr;
}

void ReportFailure(const std::string& message, const Driver* driver, const std::filesystem::path& shot) {
    fmt::print(stderr, "{}\n", message);
    if (!driver) return;
    // A screenshot that fails is only noted, so that the child can still send its outcome.
    try {
        driver->Shot(shot);
        fmt::print(stderr, "The screen is in {}\n", shot.string());
    } catch (const std::exception& error) {
        fmt::print(stderr, "No screenshot: {}\n", error.what());
    }
}

/// The child's side. A line without words quits the game.
void Serve(const Driver::Options& options, const std::filesystem::path& shot, std::FILE* in, std::FILE* out) {
    // Declared outside the try block, so that after a failed line the game is still there for the
    // screenshot.
    std::optional<Driver> driver;
    std::string place = "fluffin-drive";
    try {
        driver.emplace(options);
        while (!driver->hasQuit()) {
            Send(out, {Life::Outcome::eDone, Clock::Now().Ticks()});
            const Json line = Receive(in);
            if (line.is_null()) return;
            place = line[0];
            line[1].empty() ? driver->Quit() : fmt::print("{}", RunCommand(*driver, line[1]));
            std::fflush(stdout);
        }
        // The driver is gone before the parent hears of the quit and may start the next life.
        driver.reset();
        Send(out, {Life::Outcome::eQuit, Clock::Now().Ticks()});
    } catch (const std::exception& error) {
        // A start that fails speaks the game's language, as the game's own does.
        const std::string& language = options.settings.language;
        const bool isJapanese = language.empty() ? Locale::isSystemJapanese() : language == "ja";
        const auto* startError = dynamic_cast<const StartError*>(&error);
        const std::string why = isJapanese && startError ? startError->Japanese() : error.what();
        ReportFailure(fmt::format("{}: {}", place, why), driver ? &*driver : nullptr, shot);
        Send(out, {Life::Outcome::eFailed, 0});
    }
}

}  // namespace

Life::Life(const Driver::Options& options, const std::filesystem::path& failureShot) {
    int down[2];
    int up[2];
    if (pipe(down) != 0 || pipe(up) != 0) throw DriverError("cannot start a process");
    m_Child = fork();
    if (m_Child < 0) throw DriverError("cannot start a process");
    const bool isChild = m_Child == 0;
    // Each side closes the ends it does not use. If the child kept its copy of a writing end, it
    // would never see the end of its own input.
    close(down[isChild ? 1 : 0]);
    close(up[isChild ? 0 : 1]);
    if (isChild) {
        Serve(options, failureShot, fdopen(down[0], "r"), fdopen(up[1], "w"));
        // The child must not return into the parent's code or run its global destructors.
        _exit(EXIT_SUCCESS);
    }
    m_ToChild = fdopen(down[1], "w");
    m_FromChild = fdopen(up[0], "r");
    AwaitAnswer("fluffin-drive");
}

Life::~Life() {
    kill(m_Child, SIGKILL);
    // Collects the child, which would otherwise stay in the process table.
    waitpid(m_Child, nullptr, 0);
    std::fclose(m_ToChild);
    std::fclose(m_FromChild);
}

void Life::Run(const ScriptLine& line) {
    // The child reads lines only while the last outcome is eDone; after eQuit or eFailed it has
    // stopped.
    Send(m_ToChild, Json::array({line.place, line.words}));
    AwaitAnswer(line.place);
}

void Life::Quit() {
    // This line has a place but no words, which the child takes as the order to quit.
    if (m_Outcome == Outcome::eDone) Run({"while quitting"});
}

void Life::AwaitAnswer(const std::string& place) {
    const Json answer = Receive(m_FromChild);
    // The child sends an outcome for errors it catches, so silence means that it died.
    if (answer.is_null()) {
        fmt::print(stderr, "{}: the game crashed\n", place);
        m_Outcome = Outcome::eFailed;
        return;
    }
    m_Outcome = answer[0];
    m_Now = DateTime::FromTicks(answer[1], true);
}

}  // namespace fluffin
