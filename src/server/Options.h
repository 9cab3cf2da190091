#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fluffin::server {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// How much a client may do: a burst at once, then a steady rate. A burst of zero sets no limit.
struct Rate {
    double burst = 0;
    double perSecond = 0;
};

/// What one client may ask of a shared server. A network is an IPv4 /24 or an IPv6 /64.
struct Limits {
    /// Records created or changed, sign-ups and sign-ins.
    Rate writesPerSession{60, 0.1};
    Rate writesPerAddress{120, 1};
    Rate writesPerNetwork{600, 5};
    Rate hitsPerAddress{120, 1};
    Rate hitsPerNetwork{600, 5};
    /// Sign-ins with a wrong name or password. Not by the name asked for, so that strangers cannot keep its owner
    /// out: the game's passwords are long and random.
    Rate failedSignInsPerAddress{30, 0.1};
    Rate failedSignInsPerNetwork{100, 0.5};
    /// Seconds that the workers spend on a client's requests, finds above all, so that heavy ones slow only those who
    /// send them.
    Rate workPerSession{2, 0.1};
    Rate workPerAddress{4, 0.25};
    Rate workPerNetwork{10, 1};
    /// A game signs up once on each server.
    Rate signUpsPerAddress{5, 1.0 / 600};
    Rate signUpsPerNetwork{20, 1.0 / 600};
    /// Writes that begin an anonymous session: a game makes one at each start, before it has signed in.
    Rate anonymousPerAddress{10, 1.0 / 120};
    Rate anonymousPerNetwork{30, 1.0 / 60};
    /// The most conditions in a query, and how long one may take.
    size_t mostConditions = 8;
    std::chrono::milliseconds findTime{1000};
    /// How many sign-ups, sign-ins and password changes may hash a password at once; 0 for half the workers.
    size_t hashingAtOnce = 0;

    /// For a server that only its own game reaches.
    static Limits None() {
        const Rate none;
        Limits limits;
        for (Rate* rate :
             {&limits.writesPerSession, &limits.writesPerAddress, &limits.writesPerNetwork, &limits.hitsPerAddress,
              &limits.hitsPerNetwork, &limits.failedSignInsPerAddress, &limits.failedSignInsPerNetwork,
              &limits.workPerSession, &limits.workPerAddress, &limits.workPerNetwork, &limits.signUpsPerAddress,
              &limits.signUpsPerNetwork, &limits.anonymousPerAddress, &limits.anonymousPerNetwork})
            *rate = none;
        return limits;
    }
};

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
    /// The password that every game's account once had, which anyone may know. Unless it is allowed, it signs no one
    /// in and no account takes it.
    std::string sharedPassword = "FLUFFPAW";
    bool allowsSharedPassword = false;
    /// The newest analytics hits that the store keeps.
    size_t mostHits = 1'000'000;
    /// How many connections one client address may have open at once; a trusted proxy's count for their clients.
    size_t connectionsPerAddress = 32;
    /// Proxies, by address or network, whose `X-Forwarded-For` names the client for every limit. Without one the
    /// header is ignored, and every client behind a proxy counts as the proxy.
    std::vector<std::string> trustedProxies;
    /// How many connections may be open at once; zero for somewhat fewer than the file descriptors that the process
    /// may open. Past it, the slowest unfinished ones are closed to make room.
    size_t mostConnections = 0;
    /// Whether the memory that large answers took is given back to the system after them. That holds up the
    /// process's other threads for a moment when they allocate, so it is for a server that runs alone.
    bool returnsMemory = false;
    /// The largest that the store may grow, in megabytes; zero for no bound but the disk's.
    size_t mostMegabytes = 4096;
    /// How often a store in a folder is checked whole while the server runs.
    std::chrono::seconds checkEvery{600};
    /// The free space of the store's disk that it leaves to files that come first, such as the saves of the game
    /// that it runs in. A store with a reserve keeps no journal between its writes.
    size_t reservedBytes = 0;
    Limits limits;
    /// Called from the server's threads.
    std::function<UtcTime()> clock = [] {
        return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    };
};

}  // namespace fluffin::server
