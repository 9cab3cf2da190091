/*
 * Reads the flags, seeds the random numbers, prepares a session and plays its scene in the window.
 * Anything thrown on the way is reported on stderr, and in a message box unless that is turned
 * off, and the process ends with a failure code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "Version.h"
#include "app/Session.h"
#include "platform/core/Locale.h"
#include "platform/core/Random.h"
#include "platform/core/StartError.h"
#include "platform/host/Window.h"

namespace {

/// In the language that the game would have spoken.
void ReportStartError(const fluffin::Settings& settings, const std::exception& error) {
    using namespace fluffin;
    // Worked out again from the settings, since the session can fail before it has set the
    // language.
    const bool isJapanese = settings.language.empty() ? Locale::isSystemJapanese() : settings.language == "ja";
    const auto* startError = dynamic_cast<const StartError*>(&error);
    const std::string message = isJapanese && startError ? startError->Japanese() : error.what();
    fmt::print(stderr, "fluffin: {}\n", message);
    if (!settings.isErrorBoxless) Window::ShowStartError(error, isJapanese);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace fluffin;

    Settings settings;
    CLI::App app("Fluffin, a pet-raising game", "fluffin");
    AddFlags(app, settings);
    app.set_version_flag("--version", "fluffin " FLUFFIN_VERSION);
    ParseOrExit(app, argc, argv);

    try {
        std::random_device entropy;
        // Two 32-bit draws fill the upper and lower halves of the 64-bit seed.
        Random::Seed(uint64_t{entropy()} << 32 | entropy());
        // Lives until Play returns, so the server and the data folder outlast the scene.
        const Session session(settings, {}, &Window::RequireDisplay);
        Window::Open("Fluffin");
        Window::Play(session.ScenePath());
    } catch (const std::exception& error) {
        ReportStartError(settings, error);
        return EXIT_FAILURE;
    }
}
