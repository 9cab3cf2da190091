// Measures what hostile clients cost everyone else, on a fluffin-server of its own: how long a plain request takes
// while thousands of connections send a byte a second or heavy finds keep the workers busy, how much memory the server
// holds while hundreds of clients leave a large answer unread, whether honest clients still get in past the file
// descriptors, what one attacker's failed sign-ins cost the others behind the same proxy, and what a flood of them from
// many networks, or from the player's own, costs a player.
#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "ServerProcess.h"
#include "Version.h"
#include "server/Store.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;
using namespace std::chrono_literals;

const httplib::Headers kKeys = {{"X-Application-Key", "fluffin-application"}, {"X-Client-Key", "fluffin-client"}};
constexpr int kPlainRequests = 40;
constexpr auto kPlainGap = 125ms;
/// The name of the servers' store folders.
constexpr const char* kName = "fluffin-hostile";
constexpr int kReaders = 500;
constexpr int kReaderAddresses = 50;
/// A find gives at most a hundred objects, each of one full body.
constexpr int kLargeObjects = 100;
constexpr size_t kLargeField = 16'300;

/// A non-blocking connection to the server from 127.0.0.`host`, or -1.
int Connect(int port, int host, int receiveBuffer = 0) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (socket < 0) return -1;
    const int yes = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    if (receiveBuffer > 0) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(0x7f000000 | host)}, .sin_zero = {}};
    sockaddr_in to{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        (connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS)) {
        close(socket);
        return -1;
    }
    return socket;
}

/// Connections that each send a request a byte a second, from 127.0.0.2 onwards; each that is cut off is opened again a
/// second later, as an attacker would.
class Drippers {
public:
    Drippers(int port, int count, int addresses, int firstHost = 2)
        : m_Port(port), m_Addresses(addresses), m_FirstHost(firstHost), m_Sockets(count, -1) {
        m_Thread = std::thread([this] { Drip(); });
    }
    ~Drippers() {
        m_isEnding = true;
        m_Thread.join();
        for (const int socket : m_Sockets) close(socket);
    }

private:
    void Drip() {
        static const std::string kRequest = "POST /api/classes/Pet HTTP/1.1\r\nX-Application-Key: fluffin-application";
        std::vector<size_t> sent(m_Sockets.size(), 0);
        while (!m_isEnding) {
            const auto tick = Clock::now();
            for (size_t i = 0; i < m_Sockets.size(); ++i) {
                int& socket = m_Sockets[i];
                char ignored[256];
                if (socket >= 0 && (recv(socket, ignored, sizeof ignored, MSG_DONTWAIT) == 0 ||
                                    (errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN))) {
                    close(socket);
                    socket = -1;
                    continue;
                }
                if (socket < 0) {
                    socket = Connect(m_Port, m_FirstHost + static_cast<int>(i) % m_Addresses);
                    sent[i] = 0;
                    continue;
                }
                if (send(socket, &kRequest[sent[i] % kRequest.size()], 1, MSG_NOSIGNAL) == 1) ++sent[i];
            }
            while (!m_isEnding && Clock::now() < tick + 1s) std::this_thread::sleep_for(20ms);
        }
    }

    const int m_Port;
    const int m_Addresses;
    const int m_FirstHost;
    std::vector<int> m_Sockets;
    std::atomic<bool> m_isEnding = false;
    std::thread m_Thread;
};

double Percentile(std::vector<double> milliseconds, double fraction) {
    if (milliseconds.empty()) return 0;
    std::ranges::sort(milliseconds);
    return milliseconds.at(static_cast<size_t>(fraction * static_cast<double>(milliseconds.size() - 1)));
}

/// The times of plain requests from 127.0.0.1, started apart whatever the earlier ones take; a failure is counted
/// apart.
std::vector<double> TimePlainRequests(int port, int& failures, int count = kPlainRequests,
                                      std::chrono::milliseconds gap = kPlainGap) {
    std::vector<double> times(count, -1);
    std::vector<std::thread> askers;
    for (int i = 0; i < count; ++i) {
        askers.emplace_back([&, i] {
            httplib::Client client("127.0.0.1", port);
            client.set_connection_timeout(60s);
            client.set_read_timeout(60s);
            const auto start = Clock::now();
            const auto answer = client.Get(
                "/api/classes/ApplicationLimit?where=%7B%22BundleID%22%3A%22" FLUFFIN_VERSION "%22%7D", kKeys);
            if (answer && answer->status == 200)
                times[i] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        });
        std::this_thread::sleep_for(gap);
    }
    for (std::thread& asker : askers) asker.join();
    failures = static_cast<int>(std::ranges::count(times, -1.0));
    std::erase(times, -1.0);
    return times;
}

/// A request as a client sends it, with the keys.
std::string Request(const std::string& line, const std::string& body = {}, const std::string& headers = {}) {
    return fmt::format(
        "{} HTTP/1.1\r\nX-Application-Key: fluffin-application\r\nX-Client-Key: fluffin-client\r\n{}Content-Length: "
        "{}\r\n\r\n{}",
        line, headers, body.size(), body);
}

/// Sends a whole request from 127.0.0.0 + `host` and gives the whole answer, or what came of it within 10 seconds.
std::string Exchange(int port, int host, const std::string& request) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const timeval wait{.tv_sec = 10, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    const int yes = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(0x7f000000 | host)}, .sin_zero = {}};
    sockaddr_in to{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    std::string answer;
    if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
        connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 &&
        send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char bytes[16 << 10];
        for (ssize_t count; (count = recv(socket, bytes, sizeof bytes, 0)) > 0;) answer.append(bytes, count);
    }
    close(socket);
    return answer;
}

int StatusOf(const std::string& answer) {
    return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
}

/// The usual proxy in front of a shared server, in small: it takes each client's request, adds the client's address
/// to X-Forwarded-For, and sends it on from an address of its own.
class Proxy {
public:
    Proxy(int serverPort, int ownHost) : m_ServerPort(serverPort), m_OwnHost(ownHost) {
        m_Listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        if (bind(m_Listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(m_Listener, 512) != 0)
            throw std::runtime_error("the proxy cannot listen");
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        m_Thread = std::thread([this] {
            for (int client; (client = accept(m_Listener, nullptr, nullptr)) >= 0;)
                m_Forwarding.emplace_back([this, client] { Forward(client); });
        });
    }
    ~Proxy() {
        shutdown(m_Listener, SHUT_RDWR);
        m_Thread.join();
        for (std::thread& forwarding : m_Forwarding) forwarding.join();
        close(m_Listener);
    }

    int Port() const { return m_Port; }

private:
    void Forward(int client) {
        std::string request;
        char bytes[16 << 10];
        size_t end = std::string::npos;
        for (ssize_t count; (end == std::string::npos || request.size() < end + 4 + BodyLength(request)) &&
                            (count = recv(client, bytes, sizeof bytes, 0)) > 0;) {
            request.append(bytes, count);
            end = request.find("\r\n\r\n");
        }
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        getpeername(client, reinterpret_cast<sockaddr*>(&peer), &length);
        char address[INET_ADDRSTRLEN] = "";
        inet_ntop(AF_INET, &peer.sin_addr, address, sizeof address);
        request.insert(request.find("\r\n") + 2, fmt::format("X-Forwarded-For: {}\r\n", address));
        const std::string answer = Exchange(m_ServerPort, m_OwnHost, request);
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
    }
    static size_t BodyLength(const std::string& request) {
        const size_t at = request.find("Content-Length: ");
        return at == std::string::npos ? 0 : std::stoul(request.substr(at + 16));
    }

    const int m_ServerPort;
    const int m_OwnHost;
    int m_Listener = -1;
    int m_Port = 0;
    std::vector<std::thread> m_Forwarding;
    std::thread m_Thread;
};

/// 127.0.0.50, which the server is told to trust, or not.
constexpr int kProxyHost = 50;
constexpr int kHonestSignIns = 100;

std::string SignInRequest(const std::string& name, const std::string& password) {
    return Request("POST /api/login", Json{{"userName", name}, {"password", password}}.dump());
}

void MeasureSignInsBehindAProxy(const std::string& program) {
    for (const bool isTrusted : {false, true}) {
        ServerStart setting;
        if (isTrusted) setting.environment = {{"FLUFFIN_TRUSTED_PROXY", fmt::format("127.0.0.{}", kProxyHost)}};
        const ServerProcess server(program, kName, setting);
        const Proxy proxy(server.Port(), kProxyHost);
        // The players signed up before, each from a network of its own; they sign in through the proxy from theirs.
        const int players = 5 + kHonestSignIns;
        const auto playerHost = [](int player) { return (3 << 16) | (player << 8) | 1; };
        for (int player = 0; player < players; ++player) {
            const std::string body =
                Json{{"userName", fmt::format("player{}", player)}, {"password", fmt::format("right{}", player)}}
                    .dump();
            if (StatusOf(Exchange(server.Port(), playerHost(player), Request("POST /api/users", body))) != 201)
                throw std::runtime_error("cannot sign the players up");
        }
        const auto signIn = [&](int player) {
            const std::string request = SignInRequest(fmt::format("player{}", player), fmt::format("right{}", player));
            return StatusOf(Exchange(proxy.Port(), playerHost(player), request));
        };
        // One attacker, 127.1.0.2, guesses made-up names.
        int guesses = 0;
        const auto guess = [&] {
            Exchange(proxy.Port(), (1 << 16) | 2, SignInRequest(fmt::format("madeup{}", guesses++), "guess"));
        };
        for (int i = 0; i < 30; ++i) guess();
        int refused = 0;
        for (int player = 0; player < 5; ++player) refused += signIn(player) == 429;
        std::atomic<bool> isDone = false;
        std::thread guesser([&] {
            for (auto next = Clock::now(); !isDone; std::this_thread::sleep_for(20ms)) {
                if (Clock::now() < next) continue;
                guess();
                next += 2s;
            }
        });
        int laterRefused = 0;
        for (int player = 5; player < players; ++player) {
            laterRefused += signIn(player) == 429;
            std::this_thread::sleep_for(200ms);
        }
        isDone = true;
        guesser.join();
        fmt::print(
            "server: behind one proxy{}, after 30 failed sign-ins by one attacker {} of 5 honest sign-ins got 429; "
            "with one failed sign-in each 2 s, {} of {} did\n",
            isTrusted ? " that it trusts" : "", refused, laterRefused, kHonestSignIns);
        std::fflush(stdout);
    }
}

constexpr int kGuessers = 6;
constexpr auto kFloodTime = 20s;

// Failed sign-ins for made-up names from 60 networks, each from an address of its own, while a player signs in once a
// second from another; then neighbours in the player's /24 spend its failures, and one of them keeps on guessing.
void MeasureSignInFlood(const std::string& program) {
    const ServerProcess server(program, kName);
    constexpr int kPlayerHost = (250 << 8) | 1;
    const std::string signUp = Json{{"userName", "player"}, {"password", "right"}, {"publicRead", true}}.dump();
    if (StatusOf(Exchange(server.Port(), kPlayerHost, Request("POST /api/users", signUp))) != 201)
        throw std::runtime_error("cannot sign the player up");
    const auto signIn = [&] {
        return StatusOf(Exchange(server.Port(), kPlayerHost, SignInRequest("player", "right")));
    };
    std::atomic<bool> isOver = false;
    std::atomic<int> guesses = 0;
    std::vector<std::thread> guessers;
    for (int thread = 0; thread < kGuessers; ++thread) {
        guessers.emplace_back([&, thread] {
            for (int i = 0; !isOver; ++i) {
                const int host = ((10 + thread) << 16) | ((i % 10) << 8) | (i / 10 % 30 + 1);
                Exchange(server.Port(), host, SignInRequest(fmt::format("madeup{}", i), "guess"));
                ++guesses;
            }
        });
    }
    std::map<int, int> flooded;
    for (const auto end = Clock::now() + kFloodTime; Clock::now() < end; std::this_thread::sleep_for(1s))
        ++flooded[signIn()];
    isOver = true;
    for (std::thread& guesser : guessers) guesser.join();

    for (int neighbour = 0; neighbour < 6; ++neighbour) {
        for (int i = 0; i < 30; ++i)
            Exchange(server.Port(), (250 << 8) | (100 + neighbour), SignInRequest("player", fmt::format("w{}", i)));
    }
    std::map<int, int> besideNeighbours;
    for (int i = 0; i < 10; ++i) {
        Exchange(server.Port(), (250 << 8) | 99, SignInRequest("player", fmt::format("again{}", i)));
        ++besideNeighbours[signIn()];
        std::this_thread::sleep_for(1s);
    }
    const auto tally = [](const std::map<int, int>& statuses) {
        std::vector<std::string> parts;
        for (const auto& [status, count] : statuses) parts.push_back(fmt::format("{} x {}", count, status));
        return fmt::format("{}", fmt::join(parts, ", "));
    };
    fmt::print(
        "server: while {} failed sign-ins came from 60 networks, a player's sign-ins each second got {}; after 180 "
        "from "
        "six neighbours in its /24 and one a second more, {}\n",
        guesses.load(), tally(flooded), tally(besideNeighbours));
    std::fflush(stdout);
}

constexpr int kGathered = 3'600;
constexpr int kHeavyProbes = 100;
constexpr auto kHeavyProbeGap = 50ms;

/// Connections that each repeat a request as soon as it is answered, from `addresses` networks 127.N.0.2, as long as
/// they live.
class Repeaters {
public:
    Repeaters(int port, int count, int addresses, int firstNetwork, std::string request)
        : m_Request(std::move(request)) {
        for (int i = 0; i < count; ++i) {
            const int host = ((firstNetwork + i % addresses) << 16) | 2;
            m_Threads.emplace_back([this, port, host] {
                while (!m_isEnding) ++m_Statuses[StatusOf(Exchange(port, host, m_Request)) / 100];
            });
        }
    }
    ~Repeaters() {
        m_isEnding = true;
        for (std::thread& thread : m_Threads) thread.join();
    }
    /// How many answers of each class, 2xx to 5xx, and 0 for none.
    std::string Statuses() const {
        return fmt::format("{} 2xx, {} 4xx, {} 5xx, {} none", m_Statuses[2].load(), m_Statuses[4].load(),
                           m_Statuses[5].load(), m_Statuses[0].load());
    }

private:
    const std::string m_Request;
    std::array<std::atomic<int>, 6> m_Statuses{};
    std::atomic<bool> m_isEnding = false;
    std::vector<std::thread> m_Threads;
};

void MeasureHeavyFinds(const std::string& program) {
    for (const auto& [connections, addresses] : {std::pair(90, 3), std::pair(100, 100)}) {
        // Gathered straight in the store: what one user may gather through anonymous sessions handed over at sign-in.
        std::string token;
        const ServerProcess server(
            program, kName, {.prepare = [&token](const fs::path& folder) {
                fluffin::server::Store store(folder);
                const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
                const fluffin::server::Store::Session session = store.NewAnonymousSession(now);
                token = session.token;
                Json object = {{"Text", std::string(kLargeField, 'x')}};
                for (const char* field : {"a", "b", "c", "d", "e", "f", "g", "h"}) object[field] = 1;
                store.Data().Together([&] {
                    for (int i = 0; i < kGathered; ++i) store.Create("Gathered", object, session.owner, now);
                });
            }});
        // Eight conditions, the last of which nothing meets.
        const std::string where = R"({"a":1,"b":1,"c":1,"d":1,"e":1,"f":1,"g":1,"h":2})";
        const std::string find =
            Request("GET /api/classes/Gathered?where=" + httplib::detail::encode_query_param(where), {},
                    "X-Session-Token: " + token + "\r\n");
        const auto start = Clock::now();
        const std::string alone = Exchange(server.Port(), 2, find);
        const double once = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (StatusOf(alone) != 200) throw std::runtime_error("the heavy find failed: " + alone.substr(0, 60));
        int failures = 0;
        std::vector<double> times;
        std::string statuses;
        {
            const Repeaters finders(server.Port(), connections, addresses, 10, find);
            std::this_thread::sleep_for(2s);
            times = TimePlainRequests(server.Port(), failures, kHeavyProbes, kHeavyProbeGap);
            statuses = finders.Statuses();
        }
        fmt::print(
            "server: {} connections from {} addresses repeating an 8-condition find over {} objects of 16 KiB "
            "({:.0f} ms alone; {}), plain request p50 {:.1f} ms p95 {:.1f} ms p99 {:.1f} ms max {:.1f} ms, {} of {} "
            "over 100 ms, {} over a second, {} failed\n",
            connections, addresses, kGathered, once, statuses, Percentile(times, 0.5), Percentile(times, 0.95),
            Percentile(times, 0.99), Percentile(times, 1),
            std::ranges::count_if(times, [](double t) { return t > 100; }), kHeavyProbes,
            std::ranges::count_if(times, [](double t) { return t > 1000; }), failures);
        std::fflush(stdout);
    }
}

/// Drippers in processes of their own, each within the descriptors that a process may have, so that neither they
/// nor the server take those of the plain requests.
class DripperProcesses {
public:
    DripperProcesses(int port, int count, int addresses) {
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        const int processes = static_cast<int>((count + limit.rlim_max - 200) / (limit.rlim_max - 100));
        for (int process = 0; process < processes; ++process) {
            const pid_t id = fork();
            if (id == 0) {
                limit.rlim_cur = limit.rlim_max;
                setrlimit(RLIMIT_NOFILE, &limit);
                const Drippers drippers(port, count / processes, addresses / processes,
                                        2 + process * (addresses / processes));
                pause();
                _exit(0);
            }
            m_Ids.push_back(id);
        }
    }
    ~DripperProcesses() {
        for (const pid_t id : m_Ids) kill(id, SIGKILL);
        for (const pid_t id : m_Ids) waitpid(id, nullptr, 0);
    }

private:
    std::vector<pid_t> m_Ids;
};

void MeasureDescriptors(const std::string& program) {
    for (const auto& [count, addresses] : {std::pair(6'000, 300), std::pair(27'000, 900)}) {
        const ServerProcess server(program, kName, {.descriptors = 4'096});
        std::vector<double> times;
        int failures = 0;
        {
            const DripperProcesses drippers(server.Port(), count, addresses);
            std::this_thread::sleep_for(3s);
            times = TimePlainRequests(server.Port(), failures);
        }
        fmt::print(
            "server: with 4,096 descriptors, {} connections dripping a byte a second from {} addresses, plain "
            "request p50 {:.1f} ms p99 {:.1f} ms, {} of {} failed\n",
            count, addresses, Percentile(times, 0.5), Percentile(times, 0.99), failures, kPlainRequests);
        std::fflush(stdout);
    }
}

void MeasureDrippers(const std::string& program) {
    for (const int count : {700, 3000, 5000}) {
        // From one address and from 50 most are turned away at once; from as many addresses as connections, the
        // server holds them all.
        for (const int addresses : {1, kReaderAddresses, count}) {
            const ServerProcess server(program, kName);
            std::vector<double> times;
            int failures = 0;
            {
                const Drippers drippers(server.Port(), count, addresses);
                std::this_thread::sleep_for(3s);
                times = TimePlainRequests(server.Port(), failures);
            }
            fmt::print(
                "server: {} connections dripping a byte a second from {} address{}, plain request p50 {:.1f} ms "
                "p99 {:.1f} ms, {} of {} failed\n",
                count, addresses, addresses == 1 ? "" : "es", Percentile(times, 0.5), Percentile(times, 0.99), failures,
                kPlainRequests);
            std::fflush(stdout);
        }
    }
}

void MeasureUnreadAnswers(const std::string& program) {
    // Stored straight in the store, since a client may not write so much so fast.
    std::string token;
    const ServerProcess server(program, kName, {.prepare = [&token](const fs::path& folder) {
                                   fluffin::server::Store store(folder);
                                   const auto now =
                                       std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
                                   const fluffin::server::Store::Session session = store.NewAnonymousSession(now);
                                   token = session.token;
                                   const Json page = {{"Kind", "page"}, {"Text", std::string(kLargeField, 'x')}};
                                   for (int i = 0; i < kLargeObjects; ++i)
                                       store.Create("Page", page, session.owner, now);
                               }});
    httplib::Client client("127.0.0.1", server.Port());
    httplib::Headers headers = kKeys;
    headers.emplace("X-Session-Token", token);
    const std::string path = std::string("/api/classes/Page?where=%7B%22Kind%22%3A%22page%22%7D");
    const auto answer = client.Get(path.c_str(), headers);
    if (!answer || answer->status != 200) throw std::runtime_error("cannot find the pages");
    const std::string request = fmt::format(
        "GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Application-Key: fluffin-application\r\nX-Client-Key: "
        "fluffin-client\r\n"
        "X-Session-Token: {}\r\n\r\n",
        path, token);

    const double before = server.ResidentMegabytes();
    std::vector<int> readers;
    for (int i = 0; i < kReaders; ++i) readers.push_back(Connect(server.Port(), 2 + i % kReaderAddresses, 4096));
    std::vector<size_t> sent(readers.size(), 0);
    double peak = before;
    for (const auto end = Clock::now() + 10s; Clock::now() < end;) {
        for (size_t i = 0; i < readers.size(); ++i) {
            if (readers[i] < 0 || sent[i] == request.size()) continue;
            const ssize_t count = send(readers[i], request.data() + sent[i], request.size() - sent[i], MSG_NOSIGNAL);
            if (count > 0) sent[i] += count;
        }
        peak = std::max(peak, server.ResidentMegabytes());
        std::this_thread::sleep_for(20ms);
    }
    // What each was answered, from the start of what reached it.
    std::map<std::string, int> statuses;
    for (const int reader : readers) {
        char start[12] = {};
        const ssize_t count = recv(reader, start, sizeof start, MSG_DONTWAIT);
        ++statuses[count == sizeof start ? std::string(start + 9, 3) : "nothing"];
        close(reader);
    }
    std::this_thread::sleep_for(5s);
    fmt::print(
        "server: {} clients leaving a {:.1f} MB answer unread, RSS {:.0f} MB before, {:.0f} MB at the peak, "
        "{:.0f} MB 5 s after they left; answers {}\n",
        kReaders, static_cast<double>(answer->body.size()) / 1e6, before, peak, server.ResidentMegabytes(),
        fmt::join(statuses, ", "));
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2 && argc != 3) throw std::runtime_error("usage: fluffin-hostile-bench FLUFFIN_SERVER [CASE]");
    signal(SIGPIPE, SIG_IGN);
    // One case alone, by its name, when asked.
    const std::map<std::string, void (*)(const std::string&)> cases = {
        {"unread", &MeasureUnreadAnswers},
        {"drippers", &MeasureDrippers},
        {"descriptors", &MeasureDescriptors},
        {"heavy-finds", &MeasureHeavyFinds},
        {"proxy-sign-ins", &MeasureSignInsBehindAProxy},
        {"sign-in-flood", &MeasureSignInFlood},
    };
    if (argc == 3) {
        cases.at(argv[2])(argv[1]);
        return EXIT_SUCCESS;
    }
    for (const char* name : {"unread", "drippers", "descriptors", "heavy-finds", "proxy-sign-ins", "sign-in-flood"})
        cases.at(name)(argv[1]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "fluffin-hostile-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
