#include "app/Session.h"

#include "platform/core/Application.h"
#include "platform/core/Locale.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/StartError.h"
#include "platform/files/Gallery.h"
#include "platform/files/Storage.h"
#include "platform/host/Window.h"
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

std::unique_ptr<server::Server> StartServer(TimeSpan lead) {
    server::Options options;
    options.webFolders = {Resources::WebFolder()};
    if (const auto baked = Resources::Find("web")) options.webFolders.push_back(*baked);
    options.applicationKey = ServiceSettings::Get().applicationKey;
    options.clientKey = ServiceSettings::Get().clientKey;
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
    Font::Load();
    OpenDataFolder(settings.dataFolder);
    Http::SetOffline(settings.isOffline);
    if (settings.server.empty()) m_Server = StartServer(serverLead);
    ServiceSettings::Get().server = m_Server ? m_Server->Url() : settings.server;
}

Session::~Session() {
    m_Server.reset();
    Storage::Close();
}

}  // namespace fluffin
