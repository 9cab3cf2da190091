#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Settings.h"
#include "platform/time/TimeSpan.h"

namespace fluffin {

namespace server {
class Server;
}

/// All that must stand before the scene starts: the language, the screen, the data folder and the server.
class Session {
public:
    /// `serverLead` is how far the built-in server's clock is ahead of the device's. `beforeWriting`, such as a look
    /// for a display, runs once the settings are read and before anything is written.
    /// Throws with a sentence for the player, having touched nothing, when the game cannot start.
    explicit Session(const Settings& settings, TimeSpan serverLead = {},
                     const std::function<void()>& beforeWriting = {});
    ~Session();

    /// The path of the scene's template.
    const std::string& ScenePath() const { return m_ScenePath; }
    /// Null with `--server`.
    server::Server* BuiltInServer() const { return m_Server.get(); }

private:
    std::string m_ScenePath;
    std::unique_ptr<server::Server> m_Server;
};

}  // namespace fluffin
