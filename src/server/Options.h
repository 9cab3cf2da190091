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
    /// The address by which players reach the server, written into the files that it publishes. Empty for the one
    /// that it listens on.
    std::string publicUrl;
    std::string applicationKey = "fluffin-application";
    std::string clientKey = "fluffin-client";
    /// The newest analytics hits that the store keeps.
    size_t mostHits = 1'000'000;
    /// How many connections one address may have open at once. Behind a proxy on the same machine, every client
    /// has the proxy's address.
    size_t connectionsPerAddress = 32;
    /// Whether the memory that large answers took is given back to the system after them. That holds up the
    /// process's other threads for a moment when they allocate, so it is for a server that runs alone.
    bool returnsMemory = false;
    /// How many hits a client address may send at once; after those, one a second. Zero for no limit.
    int hitBurst = 120;
    /// Called from the server's threads.
    std::function<UtcTime()> clock = [] {
        return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    };
};

}  // namespace fluffin::server
