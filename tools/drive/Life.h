#pragma once

#include <sys/types.h>

#include <cstdio>

#include "drive/Driver.h"
#include "drive/Script.h"

namespace fluffin {

/// One run of the game, in a child process, so that a script can quit or kill it and start the next.
class Life {
public:
    enum class Outcome { eDone, eQuit, eFailed };

    /// A failure leaves its screenshot in `failureShot`.
    Life(const Driver::Options& options, const std::filesystem::path& failureShot);
    Life(const Life&) = delete;
    /// Kills the process, if it still runs.
    ~Life();

    /// How starting went, and after that how the last line went. The child has printed any failure.
    Outcome LastOutcome() const { return m_Outcome; }
    void Run(const ScriptLine& line);
    /// Through the quit callbacks.
    void Quit();
    /// The device's local time after the last line.
    DateTime Now() const { return m_Now; }

private:
    void AwaitAnswer(const std::string& place);

    pid_t m_Child = 0;
    std::FILE* m_ToChild = nullptr;
    std::FILE* m_FromChild = nullptr;
    Outcome m_Outcome = Outcome::eDone;
    DateTime m_Now;
};

}  // namespace fluffin
