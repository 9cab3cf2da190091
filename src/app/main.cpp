#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/Session.h"
#include "platform/core/Random.h"
#include "platform/host/Window.h"

int main(int argc, char** argv) {
    using namespace fluffin;

    Settings settings;
    CLI::App app("Fluffin, a pet-raising game", "fluffin");
    AddFlags(app, settings);
    app.set_version_flag("--version", "fluffin " FLUFFIN_VERSION);
    ParseOrExit(app, argc, argv);

    try {
        std::random_device entropy;
        Random::Seed(uint64_t{entropy()} << 32 | entropy());
        const Session session(settings);
        Window::Open("Fluffin");
        Window::Play(session.ScenePath());
    } catch (const std::exception& error) {
        fmt::print(stderr, "fluffin: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
