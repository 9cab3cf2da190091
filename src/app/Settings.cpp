/*
 * Binds command-line flags and environment variables to the settings, then parses them or ends the
 * process. AddFlags must run first, as ParseOrExit hides options by the groups given there. Values
 * go straight into the caller's Settings and the shared ServiceSettings, through references that
 * the app holds until it has parsed. A flag on the command line wins over its variable.
 */
#include "app/Settings.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <span>

#include "platform/core/Strings.h"
#include "platform/net/Http.h"
#include "platform/net/ServiceSettings.h"

namespace fluffin {
namespace {

constexpr int kSmallestSide = 120;
/// Flags for servers, ad networks and scripts, which `--help` leaves to `--help-all`.
constexpr const char* kServiceGroup = "Online services";
constexpr const char* kScriptGroup = "Scripts";
constexpr std::string_view kHelpAllFlag = "--help-all";
constexpr int kLargestSide = 4096;

/// The variable of "--store-page" is FLUFFIN_STORE_PAGE.
CLI::Option* WithVariable(CLI::Option* option) {
    // Takes the first long name, without its dashes, so an option must have one.
    std::string name = "FLUFFIN_" + option->get_lnames().front();
    for (char& letter : name) letter = letter == '-' ? '_' : static_cast<char>(std::toupper(letter));
    return option->envname(name);
}

// Turns "640x480" into a size. A side that is no number counts as 0, which the lower limit then
// rejects.
Vec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    const glm::ivec2 size(Strings::ParseInt(sides.front()).value_or(0), Strings::ParseInt(sides.back()).value_or(0));
    // The count matters as well: "640" alone would pass as 640 by 640, and "640x1x480" as 640 by
    // 480.
    if (sides.size() != 2 || glm::clamp(size, kSmallestSide, kLargestSide) != size) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    }
    return size;
}

// Cuts trailing slashes in place and returns the complaint, where an empty string means valid. It
// has to be attached with transform, since check would throw the shortened address away.
std::string CheckAddress(std::string& address) {
    while (address.ends_with('/')) address.pop_back();
    return Http::isWebAddress(address) ? "" : "expected an http or https address";
}

void AddServiceFlags(CLI::App& app) {
    ServiceSettings& services = ServiceSettings::Get();
    // The setting is taken by reference because the option writes to it during the parse, long
    // after this function has returned.
    const auto add = [&](const char* flag, auto& setting, const char* help) {
        return WithVariable(app.add_option(flag, setting, help))->group(kServiceGroup);
    };
    const CLI::Validator address(CheckAddress, "URL");
    add("--web-host", services.webHost, "Where notices come from (default: the server)")->transform(address);
    add("--store-page", services.storePage, "The page for updates and reviews")->transform(address);
    add("--analytics-url", services.analyticsUrl, "Where usage events go (default: the server)")->transform(address);
    add("--tracking-id", services.trackingId, "Sent with each usage event");
    add("--application-key", services.applicationKey, "The backend's application key");
    add("--client-key", services.clientKey, "The backend's client key");
    add("--user-password", services.userPassword, "The password that backend accounts once all had");
    add("--ad-application", services.adApplicationId, "The ad network's application id");
    add("--ad-banner-unit", services.adBannerUnit, "Its banner unit");
    add("--ad-interstitial-unit", services.adInterstitialUnit, "Its interstitial unit");
    add("--ad-video-unit", services.adVideoUnit, "Its rewarded video unit");
    add("--second-ad-key", services.secondAdKey, "The second ad network's key");
    add("--second-ad-spot", services.secondAdSpot, "Its spot id");
    add("--video-game-id", services.videoGameId, "The video service's game id");

    const std::map<std::string, AdFailure> failures = {{"interstitial", AdFailure::eNetworkInterstitial},
                                                       {"banner", AdFailure::eNetworkBanner},
                                                       {"video", AdFailure::eNetworkVideo},
                                                       {"second-load", AdFailure::eSecondNetworkLoad},
                                                       {"second-show", AdFailure::eSecondNetworkShow},
                                                       {"video-service", AdFailure::eVideoService}};
    // The map is copied into the lambda, which runs during the parse, when the local one is gone.
    const auto fail = [&services, failures](const std::vector<std::string>& names) {
        for (const std::string& name : names) services.adFailures.insert(failures.at(name));
    };
    // "banner,video" is split at the comma into two names. Without extra arguments, a following
    // word is not swallowed as another name. The membership check runs before the callback, so the
    // lookup there finds each name.
    WithVariable(app.add_option_function<std::vector<std::string>>("--fail-ads", fail, "Stand-in ads that are to fail"))
        ->group(kServiceGroup)
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(CLI::IsMember(failures));
}

}  // namespace

void AddFlags(CLI::App& app, Settings& settings) {
    // A bad size throws from inside the parse, so ParseOrExit reports it like any other bad flag.
    const auto setSize = [&](const std::string& text) { settings.screenSize = ParseSize(text); };
    WithVariable(app.add_option("--data", settings.dataFolder, "The folder of the saved game"))->type_name("DIR");
    WithVariable(app.add_option("--lang", settings.language, "Default: the system's"))
        ->check(CLI::IsMember({"en", "ja"}));
    WithVariable(app.add_option("--server", settings.server, "A shared fluffin-server instead of the built-in one"))
        ->transform(CLI::Validator(CheckAddress, "URL"));
    WithVariable(app.add_flag("--offline", settings.isOffline, "Act as if no network were reachable"));
    WithVariable(app.add_option_function<std::string>("--size", setSize, "The screen that the game sees"))
        ->type_name("WxH");
    WithVariable(app.add_option("--scene", settings.scene, "A scene or template other than the game's own"));
    WithVariable(app.add_flag("--verbose", settings.isVerbose, "Print the debug log"));
    WithVariable(app.add_flag("--no-error-box", settings.isErrorBoxless, "Tell a failed start on stderr alone"))
        ->group(kScriptGroup);
    AddServiceFlags(app);
    // Read before the rest, in ParseOrExit; here so that the help lists it.
    app.add_flag_callback(
        std::string(kHelpAllFlag), [] {}, "Print this help message with every option and exit");
}

void ParseOrExit(CLI::App& app, int argc, char** argv) {
    // The program's name is skipped, and an argc of 0 gives an empty span.
    const std::span<char*> words(argv + 1, argc > 0 ? argc - 1 : 0);
    // Looks at the raw words because the full help has to be printed while the service and script
    // groups are still visible. The flag therefore works anywhere on the line, even beside flags
    // that would not parse.
    if (std::ranges::any_of(words, [](const char* word) { return word == kHelpAllFlag; })) {
        fmt::print("{}", app.help());
        std::exit(EXIT_SUCCESS);
    }
    // A player's help: what the others do is for those who run servers or scripts.
    for (CLI::Option* option : app.get_options()) {
        // An empty group hides an option from the help, but it is still parsed.
        if (option->get_group() == kServiceGroup || option->get_group() == kScriptGroup) option->group("");
    }
    app.footer(fmt::format("{} also lists the options for servers, ad networks and scripts.", kHelpAllFlag));
    // Replaces the library's default message, so that a bad flag gives one line with the program's
    // name and the reason.
    app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return fmt::format("{}: {}\n", failed->get_name(), error.what());
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Requests for help or the version arrive here as exceptions too. The app prints what is
        // due and returns 0 for those, or the error's own code for a real mistake.
        std::exit(app.exit(error));
    }
}

}  // namespace fluffin
