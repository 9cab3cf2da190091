#include <unistd.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include <fmt/format.h>

#include "drive/Life.h"
#include "platform/files/Storage.h"
#include "platform/time/Clock.h"

namespace fluffin {
namespace {

DateTime ReadTime(const std::string& flag, const std::string& text) {
    const std::optional<DateTime> time = DateTime::ParseIso(text);
    if (!time) throw DriverError(fmt::format("{} takes a time such as 2026-05-04T09:00:00", flag));
    return *time;
}

/// Time passes the same everywhere, so it is added in UTC.
DateTime Later(DateTime local, const ScriptLine& line) try {
    if (line.words.size() > 2) throw DriverError("one argument too many");
    const double seconds = line.words.size() == 2 ? ReadSeconds(line.words[1]) : 0;
    return local.ToUniversalTime().AddSeconds(seconds).ToLocalTime();
} catch (const DriverError& error) {
    throw DriverError(fmt::format("{}: {}", line.place, error.what()));
}

int Play(Driver::Options options, ScriptReader script, const std::filesystem::path& failureShot) {
    std::optional<Life> life(std::in_place, options, failureShot);
    while (life->LastOutcome() == Life::Outcome::eDone) {
        const std::optional<ScriptLine> line = script.Next();
        if (!line) break;
        const std::string& command = line->words.front();
        if (command != "restart" && command != "kill") {
            life->Run(*line);
            continue;
        }
        options.clock = Later(life->Now(), *line);
        options.seed = RandomGenerator(options.seed).Bits();
        if (command == "restart") life->Quit();
        if (life->LastOutcome() != Life::Outcome::eFailed) life.emplace(options, failureShot);
    }
    life->Quit();
    return life->LastOutcome() == Life::Outcome::eFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

int Run(int argc, char** argv) {
    Driver::Options options{
        .settings = {}, .clock = Clock::Now(), .seed = std::random_device()(), .isDisplayOpenedAtOnce = true};
    std::string clock;
    std::string serverClock;
    std::filesystem::path script;
    // Two runs at once keep their own.
    std::filesystem::path failureShot =
        std::filesystem::temp_directory_path() / fmt::format("fluffin-drive-failure-{}.png", getpid());

    CLI::App app("Plays Fluffin from a script, without a window", "fluffin-drive");
    AddFlags(app, options.settings);
    app.add_option("--clock", clock, "The device's local time, as 2026-05-04T09:00:00")->envname("FLUFFIN_CLOCK");
    app.add_option("--server-clock", serverClock, "The server's UTC; default: the same instant")
        ->envname("FLUFFIN_SERVER_CLOCK");
    app.add_option("--seed", options.seed, "Seeds every generator")->envname("FLUFFIN_SEED");
    app.add_option("--failure-shot", failureShot, "Where a failed line leaves its screenshot")
        ->envname("FLUFFIN_FAILURE_SHOT");
    app.add_option("script", script, "Default: standard input");
    ParseOrExit(app, argc, argv);

    if (!clock.empty()) options.clock = DateTime::FromTicks(ReadTime("--clock", clock).Ticks(), true);
    if (!serverClock.empty())
        options.serverLead = ReadTime("--server-clock", serverClock) - options.clock.ToUniversalTime();
    if (options.settings.dataFolder.empty()) options.settings.dataFolder = Storage::DefaultFolder();
    std::signal(SIGPIPE, SIG_IGN);
    return Play(options, ScriptReader::FromFile(script), failureShot);
}

}  // namespace
}  // namespace fluffin

int main(int argc, char** argv) {
    try {
        return fluffin::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
