// Measures what strangers can do to the store of a fluffin-server of its own, and what a player meets meanwhile: a
// store filled from many networks while the player signs in, wrong passwords on the player's name, writes that race the
// sign-up of their anonymous session, and a store damaged while the server runs.
#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "ServerProcess.h"
#include "server/Database.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;
using namespace std::chrono_literals;

/// The name of the servers' store folders.
constexpr const char* kName = "fluffin-store-bench";
constexpr int kNetworks = 300;
constexpr int kAttackers = 24;
constexpr const char* kPlayer = "1111111111";
constexpr const char* kPassword = "a-long-random-password-of-the-game's";

/// 127.0.0.0/8 holds many networks: network `n` is one /24 of it, and `host` an address in it.
uint32_t AddressOf(int network, int host) {
    return 0x7f000000u | static_cast<uint32_t>((1 + network / 256) << 16) |
           static_cast<uint32_t>((network % 256) << 8) | static_cast<uint32_t>(host);
}

struct Answer {
    int status = 0;
    Json body;
};

/// Sends one request from that address and waits up to 10 seconds for the whole answer.
Answer Exchange(int port, uint32_t from, const std::string& line, const std::string& body = {},
                const std::string& token = {}) {
    const std::string request = fmt::format(
        "{} HTTP/1.1\r\nX-Application-Key: fluffin-application\r\nX-Client-Key: fluffin-client\r\n{}"
        "Content-Length: {}\r\n\r\n{}",
        line, token.empty() ? "" : "X-Session-Token: " + token + "\r\n", body.size(), body);
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const timeval wait{.tv_sec = 10, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    const int yes = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(from)}, .sin_zero = {}};
    sockaddr_in to{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    std::string answer;
    if (bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0 &&
        connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 &&
        send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char bytes[16 << 10];
        for (ssize_t count; (count = recv(socket, bytes, sizeof bytes, 0)) > 0;) answer.append(bytes, count);
    }
    close(socket);
    if (!answer.starts_with("HTTP/1.1 ")) return {};
    const size_t start = answer.find("\r\n\r\n");
    return {std::stoi(answer.substr(9, 3)),
            Json::parse(start == std::string::npos ? "" : answer.substr(start + 4), nullptr, false)};
}

constexpr uint32_t kPlayerAddress = 0x7f000001;

Answer SignIn(int port, const std::string& password = kPassword, uint32_t from = kPlayerAddress) {
    return Exchange(port, from, "POST /api/login", Json{{"userName", kPlayer}, {"password", password}}.dump());
}

std::string Tally(const std::map<int, int>& statuses) {
    std::string text;
    for (const auto& [status, count] : statuses)
        text += fmt::format("{}{} × {}", text.empty() ? "" : ", ", count, status);
    return text.empty() ? "none" : text;
}

/// The attackers' threads take the attacks 0, 1, 2 … in turn until `count` are taken or `time` has passed; each attack
/// gives the statuses of its requests through `tell`. Gives how many of each status there were.
std::map<int, int> Attack(
    int count, Clock::duration time,
    const std::function<void(int attack, Clock::time_point end, const std::function<void(int)>& tell)>& attack) {
    std::atomic<int> next = 0;
    std::mutex mutex;
    std::map<int, int> statuses;
    const auto tell = [&](int status) {
        const std::scoped_lock lock(mutex);
        ++statuses[status];
    };
    const auto end = Clock::now() + time;
    std::vector<std::thread> attackers;
    for (int a = 0; a < kAttackers; ++a) {
        attackers.emplace_back([&] {
            for (int i; (i = next++) < count && Clock::now() < end;) attack(i, end, tell);
        });
    }
    for (std::thread& attacker : attackers) attacker.join();
    return statuses;
}

/// Anonymous writes of `size` bytes from every network, each without a session of its own, as fast as the attackers
/// go, until `writes` have been sent or `time` has passed.
std::map<int, int> Flood(int port, int networks, size_t size, int writes, Clock::duration time) {
    const std::string body = Json{{"p", std::string(size, 'x')}}.dump();
    return Attack(writes, time, [&](int i, Clock::time_point, const std::function<void(int)>& tell) {
        tell(Exchange(port, AddressOf(i % networks, 10 + i / networks % 200), "POST /api/classes/Junk", body).status);
    });
}

/// Strangers who sign up, one on each network in turn, and write `size` bytes at a time with their accounts until they
/// are refused.
std::map<int, int> AccountFlood(int port, int networks, size_t size, Clock::duration time) {
    const std::string body = Json{{"p", std::string(size, 'x')}}.dump();
    return Attack(networks * 20, time, [&](int i, Clock::time_point end, const std::function<void(int)>& tell) {
        const uint32_t from = AddressOf(i % networks, 10 + i / networks % 200);
        const Json account = {{"userName", fmt::format("stranger{}", i)}, {"password", kPassword}};
        const Answer signedUp = Exchange(port, from, "POST /api/users", account.dump());
        const std::string token = signedUp.body.value("sessionToken", "");
        for (int status = signedUp.status; status == 201 && Clock::now() < end;) {
            status = Exchange(port, from, "POST /api/classes/Junk", body, token).status;
            tell(status);
        }
    });
}

// On a server of its own for each size, since refused writes spend the networks' allowances too.
void MeasureFullStore(const std::string& program, int megabytes, size_t size) {
    const ServerProcess server(program, kName,
                               {.flags = {"--most-megabytes", std::to_string(megabytes)}, .isQuiet = true});
    const Json account = {{"userName", kPlayer}, {"password", kPassword}, {"publicRead", true}};
    Exchange(server.Port(), kPlayerAddress, "POST /api/users", account.dump());
    const auto signInNow = [&] {
        std::map<int, int> signIns, writes;
        for (int i = 0; i < 5; ++i) {
            const Answer signedIn = SignIn(server.Port());
            ++signIns[signedIn.status];
            if (signedIn.status != 200) continue;
            const std::string summary =
                Json{{"UniqueID", "guid"}, {"PetName", "Mochi"}, {"Funiture", "12 / 48"}}.dump();
            ++writes[Exchange(server.Port(), kPlayerAddress, "POST /api/classes/Infomation", summary,
                              signedIn.body.value("sessionToken", ""))
                         .status];
        }
        return fmt::format("the player's sign-ins {}, and its summaries {}", Tally(signIns), Tally(writes));
    };
    const auto start = Clock::now();
    const std::map<int, int> statuses = Flood(server.Port(), kNetworks, size, 60'000, 10s);
    fmt::print(
        "store: --most-megabytes {}, anonymous writes of {} bytes from {} networks for {:.1f} s: {}; store "
        "{:.1f} MB; then {}\n",
        megabytes, size, kNetworks, std::chrono::duration<double>(Clock::now() - start).count(), Tally(statuses),
        server.StoreMegabytes(), signInNow());
    std::fflush(stdout);
    if (size > 8'000) return;
    for (const size_t written : {16'300, 1'000}) {
        const std::map<int, int> byAccounts = AccountFlood(server.Port(), kNetworks, written, 10s);
        fmt::print(
            "store: --most-megabytes {}, then strangers' sign-ups and writes of {} bytes: {}; store {:.1f} MB; "
            "then {}\n",
            megabytes, written, Tally(byAccounts), server.StoreMegabytes(), signInNow());
        std::fflush(stdout);
    }
}

void MeasureAnonymousFill(const std::string& program, size_t size) {
    const ServerProcess server(program, kName, {.isQuiet = true});
    const auto start = Clock::now();
    const std::map<int, int> statuses = Flood(server.Port(), kNetworks, size, 30'000, 60s);
    fmt::print("store: {} networks sending 30,000 anonymous writes of {} bytes for {:.1f} s: {}; store {:.0f} MB\n",
               kNetworks, size, std::chrono::duration<double>(Clock::now() - start).count(), Tally(statuses),
               server.StoreMegabytes());
}

// Wrong passwords on the player's name, one a second, each from a /24 of its own; the player signs in now and then.
void MeasureLockOut(const std::string& program) {
    const ServerProcess server(program, kName, {.isQuiet = true});
    const Json account = {{"userName", kPlayer}, {"password", kPassword}, {"publicRead", true}};
    Exchange(server.Port(), kPlayerAddress, "POST /api/users", account.dump());
    std::atomic<bool> isOver = false;
    std::thread guesser([&] {
        for (int second = 0; !isOver; ++second) {
            SignIn(server.Port(), fmt::format("guess-{}", second), AddressOf(second % kNetworks, 2));
            std::this_thread::sleep_for(1s);
        }
    });
    int right = 0;
    constexpr int kTries = 22;
    for (int i = 0; i < kTries; ++i) {
        std::this_thread::sleep_for(150s / kTries);
        if (SignIn(server.Port()).status == 200) ++right;
    }
    isOver = true;
    guesser.join();
    fmt::print(
        "store: wrong passwords on the player's name from a new /24 each second for 150 s: the right one worked "
        "{} of {} times\n",
        right, kTries);
}

// Each trial: an anonymous session writes once, then writes with its token, a millisecond or two apart, while it signs
// up; every write that got 201 must be the user's.
void MeasureSignUpRace(const std::string& program) {
    const ServerProcess server(program, kName, {.isQuiet = true});
    int acknowledged = 0, found = 0, refused = 0;
    for (int trial = 0; trial < 30; ++trial) {
        const uint32_t from = AddressOf(trial, 2);
        const std::string mark = Json{{"trial", trial}}.dump();
        const Answer first = Exchange(server.Port(), from, "POST /api/classes/Raced", mark);
        const std::string anonymous = first.body.value("sessionToken", "");
        std::atomic<int> answered = first.status == 201 ? 1 : 0, turnedAway = 0;
        std::vector<std::thread> writers;
        for (int i = 0; i < 18; ++i) {
            writers.emplace_back([&, i] {
                std::this_thread::sleep_for(std::chrono::microseconds(2'000 * i));
                const int status = Exchange(server.Port(), from, "POST /api/classes/Raced", mark, anonymous).status;
                if (status == 201) ++answered;
                if (status == 401) ++turnedAway;
            });
        }
        const Json account = {{"userName", fmt::format("{:010}", trial)}, {"password", kPassword}};
        const Answer user = Exchange(server.Port(), from, "POST /api/users", account.dump(), anonymous);
        for (std::thread& writer : writers) writer.join();
        const Answer mine = Exchange(server.Port(), from, "GET /api/classes/Raced?where=" + mark, {},
                                     user.body.value("sessionToken", ""));
        acknowledged += answered;
        refused += turnedAway;
        found += mine.status == 200 ? static_cast<int>(mine.body["results"].size()) : 0;
    }
    fmt::print(
        "store: writes racing their anonymous session's sign-up: {} got 201, {} got 401, and the user found {} "
        "({} lost)\n",
        acknowledged, refused, found, acknowledged - found);
}

// Each write from a player of its own, so that no limit of a player's writes counts. The damage lies in the middle of
// the records, where the writes that follow need not look.
void MeasureDamage(const std::string& program) {
    const ServerProcess server(program, kName, {.environment = {{"FLUFFIN_CHECK_EVERY", "1"}}, .isQuiet = true});
    const std::string page = Json{{"Kind", "page"}, {"p", std::string(3000, 'x')}}.dump();
    std::vector<std::pair<uint32_t, std::string>> players;
    for (int i = 0; i < 90; ++i) {
        const uint32_t from = AddressOf(i, 2);
        const Json account = {{"userName", fmt::format("player{}", i)}, {"password", kPassword}};
        players.emplace_back(
            from, Exchange(server.Port(), from, "POST /api/users", account.dump()).body.value("sessionToken", ""));
    }
    const auto write = [&](size_t first, size_t count) {
        std::map<int, int> statuses;
        for (size_t i = first; i < first + count; ++i) {
            ++statuses[Exchange(server.Port(), players[i].first, "POST /api/classes/Pet", page, players[i].second)
                           .status];
        }
        return statuses;
    };
    write(0, 90);
    fluffin::server::Database(server.Data() / "server.db").Run("PRAGMA wal_checkpoint(TRUNCATE)");
    {
        const auto size = static_cast<std::streamoff>(fs::file_size(server.Data() / "server.db"));
        std::fstream file(server.Data() / "server.db", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(size / 2);
        file << std::string(static_cast<size_t>(size / 4), '\x5a');
    }
    std::this_thread::sleep_for(2s);
    const std::map<int, int> before = write(0, 40);
    const int read = Exchange(server.Port(), players[0].first, "GET /api/classes/Pet?where=%7B%22Kind%22:%22page%22%7D",
                              {}, players[0].second)
                         .status;
    const std::map<int, int> after = write(40, 40);
    fmt::print(
        "store: damaged while it runs, checked each second, 40 writes 2 s later: {}; then a find: {}; then 40 writes: "
        "{}\n",
        Tally(before), read, Tally(after));
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 2) throw std::runtime_error("usage: fluffin-store-bench FLUFFIN_SERVER [full|fill|lockout|race|damage]");
    signal(SIGPIPE, SIG_IGN);
    const std::string program = argv[1];
    const std::string only = argc > 2 ? argv[2] : "";
    const auto wanted = [&only](const std::string& name) { return only.empty() || only == name; };
    if (wanted("full")) {
        for (const int megabytes : {20, 2}) {
            for (const size_t size : {16'300, 8'000}) MeasureFullStore(program, megabytes, size);
        }
    }
    if (wanted("fill")) {
        MeasureAnonymousFill(program, 16'300);
        MeasureAnonymousFill(program, 8'000);
    }
    if (wanted("race")) MeasureSignUpRace(program);
    if (wanted("damage")) MeasureDamage(program);
    if (wanted("lockout")) MeasureLockOut(program);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "fluffin-store-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
