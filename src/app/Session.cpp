#include "app/Session.h"

#include <filesystem>
#include <random>

#include "platform/core/Application.h"
#include "platform/core/Locale.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/StartError.h"
#include "platform/core/Strings.h"
#include "platform/files/Gallery.h"
#include "platform/files/Storage.h"
#include "platform/host/Window.h"
#include "platform/net/Backend.h"
#include "platform/net/Http.h"
#include "platform/net/ServiceSettings.h"
#include "platform/scene/Templates.h"
#include "platform/text/Font.h"
#include "platform/time/Clock.h"
#include "server/Server.h"

namespace fluffin {
namespace {

std::string FindScene(const std::string& name) {
    for (const std::string& path : {"Scenes/" + name, name}) {
        if (Templates::Exists(path)) return path;
    }
    throw StartError(fmt::format("There is no scene {}.", name), fmt::format("シーン {} はありません。", name));
}

void OpenDataFolder(const std::filesystem::path& chosen) {
    const std::filesystem::path folder = chosen.empty() ? Storage::DefaultFolder() : chosen;
    const Storage::Access access = Storage::Open(folder);
    if (access == Storage::Access::eInUse) {
        throw StartError(fmt::format("Another game is already running on {}.", folder.string()),
                         fmt::format("{} では、もう別のゲームが動いています。", folder.string()));
    }
    if (access == Storage::Access::eReadOnly)
        Log::Warning(folder.string() + " cannot be written, so nothing will be saved.");
    if (!chosen.empty()) Gallery::SetFolder(folder / "Gallery");
}

constexpr const char* kSettingsFile = "Settings.txt";
constexpr std::string_view kPasswordKey = "backend-password=";
constexpr int kPasswordLength = 24;

// Made once for each data folder, and kept where only the player reads it, beside the other settings.
std::string PlayerPassword() {
    std::string settings = Storage::Read(kSettingsFile).value_or("");
    for (const std::string& line : Strings::Split(settings, '\n')) {
        if (line.starts_with(kPasswordKey) && line.size() > kPasswordKey.size())
            return line.substr(kPasswordKey.size());
    }
    if (!Storage::isWritable()) return "";

    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    std::uniform_int_distribution<size_t> letter(0, kLetters.size() - 1);
    std::string password;
    for (int i = 0; i < kPasswordLength; ++i) password += kLetters[letter(source)];
    if (!settings.empty() && !settings.ends_with('\n')) settings += '\n';
    settings += std::string(kPasswordKey) + password + '\n';
    try {
        Storage::Write(kSettingsFile, settings);
        std::filesystem::permissions(Storage::PathOf(kSettingsFile),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("The game's own backend password cannot be kept: {}", error.what()));
        return "";
    }
    return password;
}

std::unique_ptr<server::Server> StartServer(TimeSpan lead) {
    server::Options options;
    options.webFolders = {Resources::WebFolder()};
    if (const auto baked = Resources::Find("web")) options.webFolders.push_back(*baked);
    options.applicationKey = ServiceSettings::Get().applicationKey;
    options.clientKey = ServiceSettings::Get().clientKey;
    // Only this game reaches it.
    options.limits = server::Limits::None();
    options.clock = [lead] {
        const int64_t ticks = (Clock::UtcNow() + lead).UnixTime().Ticks();
        return server::UtcTime(std::chrono::milliseconds(ticks / (TimeSpan::kTicksPerSecond / 1000)));
    };
    if (!Storage::isWritable()) return std::make_unique<server::Server>(options);
    try {
        server::Options stored = options;
        stored.dataFolder = Storage::PathOf("Server");
        return std::make_unique<server::Server>(stored);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("The server's store is kept in memory: {}", error.what()));
        return std::make_unique<server::Server>(options);
    }
}

}  // namespace

Session::Session(const Settings& settings, TimeSpan serverLead) : m_ScenePath(FindScene(settings.scene)) {
    Log::SetVerbose(settings.isVerbose);
    Application::SetJapanese(settings.language.empty() ? Locale::isSystemJapanese() : settings.language == "ja");
    Screen::SetSize(settings.screenSize);
    // The first scene waits for them.
    Font::BeginLoading();
    try {
        OpenDataFolder(settings.dataFolder);
        Http::SetOffline(settings.isOffline);
        ServiceSettings::Get().playerPassword = PlayerPassword();
        Backend::Forget();
        if (settings.server.empty()) m_Server = StartServer(serverLead);
    } catch (...) {
        Font::AwaitLoading();
        throw;
    }
    ServiceSettings::Get().server = m_Server ? m_Server->Url() : settings.server;
}

Session::~Session() {
    Font::AwaitLoading();
    m_Server.reset();
    Storage::Close();
}

}  // namespace fluffin
