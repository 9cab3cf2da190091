#include "app/Session.h"

#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/Locale.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/StartError.h"
#include "platform/files/Gallery.h"
#include "platform/files/SettingsFile.h"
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

/// What the built-in server's store leaves free on the disk for the saves beside it, several times their size.
constexpr size_t kSavesReserve = 64 << 10;

std::string FindScene(const std::string& name) {
    for (const std::string& path : {"Scenes/" + name, name}) {
        if (Templates::Exists(path)) return path;
    }
    throw StartError(fmt::format("There is no scene {}.", name), fmt::format("シーン {} はありません。", name));
}

/// Whoever made them, and however they came here (a copy with `cp` takes the umask's 0755 and 0644), the folder and
/// what it holds are the player's alone: the saves, and the backend password in the settings. Links are left alone.
void MakePrivate(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, ignored);
    for (auto entry = fs::recursive_directory_iterator(folder, ignored); entry != fs::recursive_directory_iterator();
         entry.increment(ignored)) {
        const fs::file_type type = entry->symlink_status(ignored).type();
        if (type == fs::file_type::directory) fs::permissions(entry->path(), fs::perms::owner_all, ignored);
        if (type == fs::file_type::regular) {
            fs::permissions(entry->path(), fs::perms::owner_read | fs::perms::owner_write, ignored);
        }
    }
}

void OpenDataFolder(const std::filesystem::path& chosen) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    const std::filesystem::path folder = chosen.empty() ? Storage::DefaultFolder() : chosen;
    const Storage::Access access = Storage::Open(folder);
    if (access == Storage::Access::eInUse) {
        throw StartError(fmt::format("Another game is already running on {}.", folder.string()),
                         fmt::format("{} では、もう別のゲームが動いています。", folder.string()));
    }
    // The one line of the start about it: the notices in the game tell the rest, and the debug log the details.
    if (access == Storage::Access::eReadOnly && fs::exists(folder, ignored) && !fs::exists(folder / ".", ignored)) {
        Log::Warning(
            Application::isJapanese()
                ? fmt::format("{} を開けないため、保存したものを読まずに始め、何も保存しません。", folder.string())
                : fmt::format("{} cannot be opened, so the game starts without its saves and saves nothing.",
                              folder.string()));
    } else if (access == Storage::Access::eReadOnly) {
        Log::Warning(Application::isJapanese()
                         ? fmt::format("{} には書き込めないため、何も保存されません。", folder.string())
                         : fmt::format("{} cannot be written, so nothing will be saved.", folder.string()));
    } else {
        MakePrivate(Storage::Folder());
    }
    if (!chosen.empty()) Gallery::SetFolder(folder / "Gallery");
}

// Made once for each data folder, and kept where only the player reads it, beside the other settings.
std::string PlayerPassword() {
    const SettingsFile::Password password = SettingsFile::BackendPassword();
    ServiceSettings::Get().isPlayerPasswordLost = password.state == SettingsFile::Password::State::eLost;
    return password.isKept() ? password.value : "";
}

/// A folder, a pipe or a link in the place of the store's file or its journal is set aside, never followed, so that
/// the store is made anew on the disk rather than kept in memory at every start.
void SetAsideWhatBlocksTheStore() {
    for (const std::string_view name : {"Server/server.db", "Server/server.db-journal"}) {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::symlink_status(Storage::PathOf(name), error);
        if (error || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) continue;
        std::string setAside;
        if (Storage::SetAside(name, &setAside)) {
            Log::Warning(fmt::format("{} is no plain file; it is set aside as {}", name, setAside));
        } else {
            Log::Warning(fmt::format("{} is no plain file and cannot be set aside", name));
        }
    }
}

std::unique_ptr<server::Server> StartServer(TimeSpan lead) {
    server::Options options;
    options.webFolders = {Resources::WebFolder()};
    if (const auto baked = Resources::Find("web")) options.webFolders.push_back(*baked);
    options.applicationKey = ServiceSettings::Get().applicationKey;
    options.clientKey = ServiceSettings::Get().clientKey;
    // Only this game reaches it, and its older accounts were made with the shared password.
    options.limits = server::Limits::None();
    options.sharedPassword = ServiceSettings::Get().userPassword;
    options.allowsSharedPassword = true;
    options.reservedBytes = kSavesReserve;
    options.clock = [lead] {
        const int64_t ticks = (Clock::UtcNow() + lead).UnixTime().Ticks();
        return server::UtcTime(std::chrono::milliseconds(ticks / (TimeSpan::kTicksPerSecond / 1000)));
    };
    if (!Storage::isWritable()) return std::make_unique<server::Server>(options);
    SetAsideWhatBlocksTheStore();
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

Session::Session(const Settings& settings, TimeSpan serverLead, const std::function<void()>& beforeWriting)
    : m_ScenePath(FindScene(settings.scene)) {
    if (beforeWriting) beforeWriting();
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
