#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fluffin::server {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

struct Options {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// Where the store lies. Empty keeps it in memory.
    std::filesystem::path dataFolder;
    /// The folders whose files are published; the first that has a file serves it.
    std::vector<std::filesystem::path> webFolders;
    std::string applicationKey = "fluffin-application";
    std::string clientKey = "fluffin-client";
    /// Called from the server's threads.
    std::function<UtcTime()> clock = [] {
        return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    };
};

}  // namespace fluffin::server
