/*
 * Turns the command line and the FLUFFIN_ environment variables into the options of one run, then
 * hosts the server until a signal ends it. Run either prints the stored hits and exits, or checks
 * the address, proxies and limits before Serve starts anything. Serve blocks the ending signals,
 * builds the Server, stores the limits, announces the URL and waits. Errors thrown on the way
 * reach main, which prints them and returns a failure code.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <sys/resource.h>

#include <csignal>
#include <regex>

#include "Version.h"
#include "server/Proxies.h"
#include "server/Server.h"
#include "server/Store.h"

namespace fluffin::server {
namespace {

namespace fs = std::filesystem;

struct Limit {
    std::string version;
    std::chrono::year_month_day day;
};

std::vector<fs::path> PackagedWebFolders() {
    // Two levels above the executable lies the install prefix: /usr/bin/fluffin-server gives
    // /usr/share/fluffin/web and /usr/share/fluffin/baked/web, whatever the working directory is.
    const fs::path share = fs::canonical("/proc/self/exe").parent_path().parent_path() / "share/fluffin";
    return {share / "web", share / "baked/web"};
}

void ReadAddress(const std::string& address, Options& options) {
    std::smatch parts;
    // The optional brackets stay out of the host: [::1]:8750 gives ::1 and 8750. The last colon
    // splits off the port, whose five digits at most keep stoi from overflowing before the range
    // check.
    if (!std::regex_match(address, parts, std::regex(R"(\[?(.+?)\]?:(\d{1,5}))")) || std::stoi(parts[2]) > 65535) {
        throw std::runtime_error("--listen takes HOST:PORT, not " + address);
    }
    options.host = parts[1];
    options.port = std::stoi(parts[2]);
}

Limit ReadLimit(const std::string& text) {
    std::smatch parts;
    if (std::regex_match(text, parts, std::regex(R"((.+)=(\d{4})-(\d\d)-(\d\d))"))) {
        // The pattern checks only the shape, so ok() sorts out dates that the calendar lacks:
        // 2025-02-30 matches, but falls through to the throw. The first group is greedy, so a
        // version may itself hold an equals sign.
        const auto day = std::chrono::year(std::stoi(parts[2])) / std::stoi(parts[3]) / std::stoi(parts[4]);
        if (day.ok()) return {parts[1], day};
    }
    throw std::runtime_error("--limit takes VERSION=YYYY-MM-DD, not " + text);
}

// Each connection takes a file descriptor, and the usual soft limit of 1,024 would hold the server to a few hundred
// clients; the hard limit is what the system allows.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void Serve(const Options& options, const std::vector<Limit>& limits) {
    RaiseDescriptorLimit();
    // Blocked before the server's threads start, so that they inherit the mask.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // Once blocked, the two signals stay pending for sigwait below instead of killing the process,
    // even when one arrives while the server is still starting.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    Server server(options);
    for (const Limit& limit : limits) server.Data().SetLimit(limit.version, limit.day, options.clock());
    fmt::print("Listening on {}\n", server.Url());
    // Stdout is fully buffered when it goes to a pipe or a file, and the wait below would hold the
    // line back from whoever reads it.
    std::fflush(stdout);
    int received = 0;
    // Returning from the wait destroys the server as it leaves scope, which a signal's default
    // action would skip.
    sigwait(&endings, &received);
}

int Run(int argc, char** argv) {
    Options options;
    options.dataFolder = "fluffin-server-data";
    options.returnsMemory = true;
    std::string address = "127.0.0.1:8750";
    std::vector<std::string> limitTexts;
    bool printHits = false;

    CLI::App app("Fluffin's backend, web host and analytics sink", "fluffin-server");
    // Must come before the options, as CLI11 copies these defaults into each option when it is
    // added.
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", address, "HOST:PORT; port 0 takes a free one")->envname("FLUFFIN_LISTEN");
    app.add_option("--data", options.dataFolder, "The store's folder")->envname("FLUFFIN_SERVER_DATA");
    app.add_option("--web", options.webFolders, "Files to publish ahead of the packaged ones")
        ->envname("FLUFFIN_WEB")
        ->check(CLI::ExistingDirectory);
    app.add_option("--public-url", options.publicUrl,
                   "How players reach the server, such as https://fluffin.example; written into the published texts")
        ->envname("FLUFFIN_PUBLIC_URL");
    app.add_option("--most-hits", options.mostHits, "The newest analytics hits that are kept")
        ->envname("FLUFFIN_MOST_HITS");
    app.add_option("--most-megabytes", options.mostMegabytes,
                   "The largest that the store may grow; past it, what would grow it is refused")
        ->envname("FLUFFIN_MOST_MEGABYTES");
    app.add_option("--check-every", options.checkEvery,
                   "Seconds between checks of the whole store while the server runs; one that fails stops the writes")
        ->envname("FLUFFIN_CHECK_EVERY")
        ->check(CLI::PositiveNumber);
    app.add_option("--connections-per-address", options.connectionsPerAddress,
                   "How many connections one client address may have open at once")
        ->envname("FLUFFIN_CONNECTIONS_PER_ADDRESS")
        ->check(CLI::PositiveNumber);
    app.add_option("--trusted-proxy", options.trustedProxies,
                   "ADDRESS or NETWORK/BITS of a proxy whose X-Forwarded-For names the client; repeatable")
        ->envname("FLUFFIN_TRUSTED_PROXY")
        ->delimiter(',');
    app.add_option("--application-key", options.applicationKey)->envname("FLUFFIN_APPLICATION_KEY");
    app.add_option("--client-key", options.clientKey)->envname("FLUFFIN_CLIENT_KEY");
    app.add_option("--shared-password", options.sharedPassword,
                   "The password that every game's account once had; it must equal the game's --user-password")
        ->envname("FLUFFIN_SHARED_PASSWORD");
    app.add_flag("--allow-shared-password", options.allowsSharedPassword,
                 "Let accounts sign in with the shared password, which anyone may know")
        ->envname("FLUFFIN_ALLOW_SHARED_PASSWORD");
    app.add_option("--limit", limitTexts, "VERSION=YYYY-MM-DD: the day from which a version must be updated")
        ->envname("FLUFFIN_LIMIT");
    app.add_flag("--print-hits", printHits, "Print the analytics hits, one JSON line each, and exit");
    app.set_version_flag("--version", "fluffin-server " FLUFFIN_VERSION);
    // The macro itself returns from Run after --help, --version or a bad argument, with the exit
    // code that CLI11 gives.
    CLI11_PARSE(app, argc, argv);

    if (printHits) {
        if (!fs::is_directory(options.dataFolder))
            throw std::runtime_error("no store in " + options.dataFolder.string());
        for (const Json& hit : Store(options.dataFolder).Hits()) fmt::print("{}\n", hit.dump());
        return EXIT_SUCCESS;
    }
    ReadAddress(address, options);
    // Each is checked at start, so that a mistyped one is not just never trusted.
    const TrustedProxies proxies(options.trustedProxies);
    std::vector<Limit> limits;
    std::ranges::transform(limitTexts, std::back_inserter(limits), &ReadLimit);
    // Appended last, because the web route serves a file from the first folder that has it: a page
    // in a --web folder hides the packaged one of the same path.
    std::ranges::copy(PackagedWebFolders(), std::back_inserter(options.webFolders));
    Serve(options, limits);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace fluffin::server

int main(int argc, char** argv) try { return fluffin::server::Run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "fluffin-server: {}\n", error.what());
    return EXIT_FAILURE;
}
