// Measures what hostile clients cost everyone else, on a fluffin-server of its own: how long a plain request takes
// while thousands of connections send a byte a second, and how much memory the server holds while hundreds of clients
// leave a large answer unread.
#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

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
constexpr int kReaders = 500;
constexpr int kReaderAddresses = 50;
/// A find gives at most a hundred objects, each of one full body.
constexpr int kLargeObjects = 100;
constexpr size_t kLargeField = 16'300;

/// A fluffin-server in a process of its own, on a free loopback port and a store of its own.
class ServerProcess {
public:
    /// On a store made beforehand by `prepare`, if given.
    explicit ServerProcess(const std::string& program, const std::function<void(const fs::path&)>& prepare = {}) {
        m_Data = fs::temp_directory_path() / fmt::format("fluffin-hostile-{}", getpid());
        if (prepare) prepare(m_Data);
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("no pipe");
        m_Id = fork();
        if (m_Id == 0) {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1:0", "--data", m_Data.c_str(), nullptr);
            _exit(127);
        }
        close(output[1]);
        std::string line;
        char letter = 0;
        while (read(output[0], &letter, 1) == 1 && letter != '\n') line += letter;
        close(output[0]);
        const size_t colon = line.rfind(':');
        if (!line.starts_with("Listening on ") || colon == std::string::npos)
            throw std::runtime_error("the server did not start: " + line);
        m_Port = std::stoi(line.substr(colon + 1));
    }
    ~ServerProcess() {
        kill(m_Id, SIGTERM);
        waitpid(m_Id, nullptr, 0);
        fs::remove_all(m_Data);
    }

    int Port() const { return m_Port; }
    /// Its resident memory in megabytes.
    double Megabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", m_Id));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
        }
        return 0;
    }

private:
    fs::path m_Data;
    pid_t m_Id = -1;
    int m_Port = 0;
};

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
    Drippers(int port, int count, int addresses) : m_Port(port), m_Addresses(addresses), m_Sockets(count, -1) {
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
                    socket = Connect(m_Port, 2 + static_cast<int>(i) % m_Addresses);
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
std::vector<double> TimePlainRequests(int port, int& failures) {
    std::vector<double> times(kPlainRequests, -1);
    std::vector<std::thread> askers;
    for (int i = 0; i < kPlainRequests; ++i) {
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
        std::this_thread::sleep_for(kPlainGap);
    }
    for (std::thread& asker : askers) asker.join();
    failures = static_cast<int>(std::ranges::count(times, -1.0));
    std::erase(times, -1.0);
    return times;
}

void MeasureDrippers(const std::string& program) {
    for (const int count : {700, 3000, 5000}) {
        // From one address and from 50 most are turned away at once; from as many addresses as connections, the
        // server holds them all.
        for (const int addresses : {1, kReaderAddresses, count}) {
            const ServerProcess server(program);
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
    const ServerProcess server(program, [&token](const fs::path& folder) {
        fluffin::server::Store store(folder);
        const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
        const fluffin::server::Store::Session session = store.NewAnonymousSession(now);
        token = session.token;
        const Json page = {{"Kind", "page"}, {"Text", std::string(kLargeField, 'x')}};
        for (int i = 0; i < kLargeObjects; ++i) store.Create("Page", page, session.owner, now);
    });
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

    const double before = server.Megabytes();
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
        peak = std::max(peak, server.Megabytes());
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
        kReaders, static_cast<double>(answer->body.size()) / 1e6, before, peak, server.Megabytes(),
        fmt::join(statuses, ", "));
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("usage: fluffin-hostile-bench FLUFFIN_SERVER");
    signal(SIGPIPE, SIG_IGN);
    MeasureUnreadAnswers(argv[1]);
    MeasureDrippers(argv[1]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "fluffin-hostile-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
