#include "server/Connections.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "server/Allowances.h"
#include "server/Framing.h"
#include "server/Proxies.h"

namespace fluffin::server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// From a connection's being taken to its request's being carried out, its wait for a worker included.
constexpr auto kRequestTime = 5s;
/// A client that takes no byte of its answer for this long is cut off.
constexpr auto kAnswerTime = 5s;
/// What a client still sends after its answer is read and dropped for this long, so that the answer reaches it.
constexpr auto kLingerTime = 200ms;
/// How often the deadlines are looked at.
constexpr auto kSweepTime = 50ms;
/// Requests that have arrived in full and wait for a worker; more are answered 503 at once.
constexpr size_t kMostWaiting = 256;
/// The bytes of answers that clients have not taken yet, in all and from one address. An answer of up to
/// `kSmallAnswer` is held in any case: it fits in the socket's own buffer.
constexpr size_t kMostUnsent = 96 << 20;
constexpr size_t kMostUnsentPerAddress = 8 << 20;
constexpr size_t kSmallAnswer = 16 << 10;
/// After answers of this many bytes the memory that they took is given back to the system, once a second at most.
constexpr size_t kTrimAfter = 32 << 20;
/// How fast what a client has had of the workers is forgotten, for the order in which they are served.
constexpr std::chrono::duration<double> kUseFades = 2s;
/// Requests from clients that have had less than this of the workers lately are light: one worker serves only them.
constexpr double kLightUse = 0.02;
/// A client in debt is told so only after it has waited for up to this long, so that its refusals cost it time, as its
/// requests would have, and not the server.
constexpr auto kLongestHold = 2s;
/// How often a waiting worker looks again, since what clients have had fades as time passes.
constexpr auto kWorkerLook = 100ms;
/// Descriptors kept for the store's files and the like.
constexpr rlim_t kSpareDescriptors = 64;
constexpr int kAcceptsAtOnce = 64;
constexpr uint64_t kListenerId = 0;
constexpr uint64_t kWakeId = 1;

const char* StatusText(int status) {
    switch (status) {
    case 400:
        return "Bad Request";
    case 408:
        return "Request Timeout";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    default:
        return "Internal Server Error";
    }
}

/// How many connections may be open, from the process's limit of file descriptors, unless the operator set it.
size_t MostConnections(size_t set) {
    if (set > 0) return set;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 50'000;
    return std::clamp<rlim_t>(limit.rlim_cur, 2 * kSpareDescriptors, 50'000) - kSpareDescriptors;
}

/// The peer's address, and the key under which its connections are counted: the address, or an IPv6 peer's /64,
/// since each of those holds more addresses than anyone could count.
std::pair<Peer, std::string> NameOf(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &ipv4.sin_addr, text, sizeof text);
        return {{text, ntohs(ipv4.sin_port)}, text};
    }
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
    const int port = ntohs(ipv6.sin6_port);
    if (IN6_IS_ADDR_V4MAPPED(&ipv6.sin6_addr)) {
        inet_ntop(AF_INET, &ipv6.sin6_addr.s6_addr[12], text, sizeof text);
        return {{text, port}, text};
    }
    inet_ntop(AF_INET6, &ipv6.sin6_addr, text, sizeof text);
    in6_addr network = ipv6.sin6_addr;
    std::fill_n(network.s6_addr + 8, 8, 0);
    char prefix[INET6_ADDRSTRLEN] = "";
    inet_ntop(AF_INET6, &network, prefix, sizeof prefix);
    return {{text, port}, std::string(prefix) + "/64"};
}

/// The key under which a client's connections are counted, from its address as a proxy gave it.
std::string KeyOf(const std::string& address) {
    return address.find(':') == std::string::npos ? address : NetworkOf(address);
}

}  // namespace

std::string Connections::Refusal(int status, const std::string& reason, int retryAfter) {
    const std::string body = nlohmann::json{{"error", reason}}.dump();
    const bool isBusy = status == 429 || status == 503;
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nX-Content-Type-Options: nosniff\r\n"
        "Content-Length: {}\r\nConnection: close\r\n{}\r\n{}",
        status, StatusText(status), body.size(), isBusy ? fmt::format("Retry-After: {}\r\n", retryAfter) : "", body);
}

size_t Connections::Workers() {
    return std::clamp(std::thread::hardware_concurrency(), 4u, 8u);
}

class Connections::Loop {
public:
    Loop(int listener, const Options& options, Answerer answer)
        : m_Listener(listener),
          m_PerAddress(options.connectionsPerAddress),
          m_ReturnsMemory(options.returnsMemory),
          m_MostConnections(MostConnections(options.mostConnections)),
          m_Proxies(options.trustedProxies),
          m_Limits(options.limits),
          m_Answer(std::move(answer)),
          m_Epoll(epoll_create1(EPOLL_CLOEXEC)),
          m_Wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
        if (m_Epoll < 0 || m_Wake < 0) throw std::system_error(errno, std::system_category(), "cannot watch sockets");
        Watch(m_Listener, kListenerId, EPOLLIN, EPOLL_CTL_ADD);
        Watch(m_Wake, kWakeId, EPOLLIN, EPOLL_CTL_ADD);
        for (size_t i = 0; i < Workers(); ++i) m_Workers.emplace_back([this, i] { Work(i == 0); });
        m_Thread = std::thread([this] { Run(); });
    }
    ~Loop() {
        {
            const std::scoped_lock lock(m_Mutex);
            m_isEnding = true;
        }
        m_JobsReady.notify_all();
        Wake();
        m_Thread.join();
        for (std::thread& worker : m_Workers) worker.join();
        for (const auto& [id, connection] : m_Open) close(connection.socket);
        close(m_Listener);
        close(m_Wake);
        close(m_Epoll);
    }

private:
    enum class Stage { eReading, eWaiting, eWriting, eClosing };

    struct Connection {
        int socket;
        /// The client's address: a trusted proxy's own until the request's headers name the client.
        Peer peer;
        std::string key;
        Clock::time_point deadline;
        Stage stage = Stage::eReading;
        std::string bytes;
        size_t sent = 0;
        /// What of the answer counts as unsent.
        size_t held = 0;
        bool hasContinued = false;
        /// From a trusted proxy, whose client is known once the headers are in.
        bool isForwarded = false;
    };
    struct Address {
        size_t connections = 0;
        size_t unsent = 0;
    };
    struct Job {
        uint64_t id;
        std::string request;
        Peer peer;
        Clock::time_point deadline;
        /// The budgets that the time spent on it is taken from.
        std::vector<Allowances::Claim> work;
        /// Whose turn it is by: the client's address and its session.
        std::string address;
        std::string session;
    };
    struct Answer {
        uint64_t id;
        std::string bytes;
    };
    /// A refusal for a client in debt, and when it is sent.
    struct Held {
        Clock::time_point due;
        uint64_t id;
        int retryAfter;
    };
    /// What a client has had of the workers lately, in seconds, fading as time passes.
    struct Use {
        double seconds = 0;
        Clock::time_point time;

        double At(Clock::time_point now) const {
            return seconds * std::exp(-std::chrono::duration<double>(now - time) / kUseFades);
        }
    };

    void Watch(int socket, uint64_t id, uint32_t events, int how) const {
        epoll_event event{.events = events, .data = {.u64 = id}};
        epoll_ctl(m_Epoll, how, socket, &event);
    }
    void Wake() const {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(m_Wake, &one, sizeof one);
    }

    void Run() {
        epoll_event events[256];
        auto nextSweep = Clock::now() + kSweepTime;
        while (true) {
            const int count = epoll_wait(m_Epoll, events, std::size(events), static_cast<int>(kSweepTime.count()));
            {
                const std::scoped_lock lock(m_Mutex);
                if (m_isEnding) return;
            }
            for (int i = 0; i < count; ++i) {
                const uint64_t id = events[i].data.u64;
                if (id == kListenerId) {
                    Accept();
                } else if (id == kWakeId) {
                    uint64_t ignored = 0;
                    [[maybe_unused]] const ssize_t read = ::read(m_Wake, &ignored, sizeof ignored);
                    TakeAnswers();
                } else if (const auto open = m_Open.find(id); open != m_Open.end()) {
                    Handle(id, open->second, events[i].events);
                }
            }
            if (const auto now = Clock::now(); now >= nextSweep) {
                Sweep(now);
                nextSweep = now + kSweepTime;
            }
        }
    }

    /// Takes a few of the waiting connections; the listener stays ready for the others, which are taken after what the
    /// open connections have sent.
    void Accept() {
        for (int taken = 0; taken < kAcceptsAtOnce; ++taken) {
            sockaddr_storage address{};
            socklen_t length = sizeof address;
            const int socket =
                accept4(m_Listener, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                if ((errno == EMFILE || errno == ENFILE) && MakeRoom()) continue;
                if (errno == EMFILE || errno == ENFILE) {
                    // The listener is looked at again at the next sweep, rather than spun on.
                    Watch(m_Listener, kListenerId, 0, EPOLL_CTL_MOD);
                    m_isListenerResting = true;
                }
                return;
            }
            auto [peer, key] = NameOf(address);
            // A trusted proxy's connections count for its clients, once their headers tell who they are.
            const bool isForwarded = !m_Proxies.isEmpty() && m_Proxies.isTrusted(peer.address);
            Address& from = m_Addresses[key];
            if (!isForwarded && from.connections >= m_PerAddress) {
                const std::string refusal = Refusal(429, "too many connections from your address");
                [[maybe_unused]] const ssize_t sent = send(socket, refusal.data(), refusal.size(), MSG_NOSIGNAL);
                close(socket);
                Forget(key, from);
                continue;
            }
            if (m_Open.size() >= m_MostConnections && !MakeRoom()) {
                close(socket);
                Forget(key, m_Addresses[key]);
                continue;
            }
            ++m_Addresses[key].connections;
            const int yes = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            const uint64_t id = m_NextId++;
            m_Open.emplace(id, Connection{.socket = socket,
                                          .peer = std::move(peer),
                                          .key = std::move(key),
                                          .deadline = Clock::now() + kRequestTime,
                                          .isForwarded = isForwarded});
            m_Reading.push_back(id);
            Watch(socket, id, EPOLLIN | EPOLLRDHUP, EPOLL_CTL_ADD);
        }
    }

    /// Closes one connection to make room for a new one: one whose answer is sent, else the one that has been sending
    /// its request the longest, else the one whose client has taken nothing of its answer the longest.
    bool MakeRoom() {
        if (const auto lingering = Oldest(m_Lingering, Stage::eClosing)) {
            Close(*lingering);
            return true;
        }
        if (const auto reading = Oldest(m_Reading, Stage::eReading)) {
            const std::string refusal = Refusal(503, "the server has too many connections; try again");
            [[maybe_unused]] const ssize_t sent =
                send(m_Open.at(*reading).socket, refusal.data(), refusal.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            Close(*reading);
            return true;
        }
        const auto writing = std::ranges::min_element(m_Open, {}, [](const auto& entry) {
            return entry.second.stage == Stage::eWriting ? entry.second.deadline : Clock::time_point::max();
        });
        if (writing == m_Open.end() || writing->second.stage != Stage::eWriting) return false;
        Close(writing->first);
        return true;
    }

    /// The first connection of the queue that is still at its stage, which a connection leaves for good: those that
    /// have left it are dropped from the queue.
    std::optional<uint64_t> Oldest(std::deque<uint64_t>& queue, Stage stage) {
        for (; !queue.empty(); queue.pop_front()) {
            const auto open = m_Open.find(queue.front());
            if (open != m_Open.end() && open->second.stage == stage) return queue.front();
        }
        return {};
    }

    void Handle(uint64_t id, Connection& connection, uint32_t events) {
        const bool isBroken = events & (EPOLLERR | EPOLLHUP);
        switch (connection.stage) {
        case Stage::eReading:
            if (events & (EPOLLIN | EPOLLRDHUP)) return Read(id, connection);
            if (isBroken) Close(id);
            return;
        case Stage::eWaiting:
            // Its answer, when it comes, goes nowhere.
            if (isBroken) Close(id);
            return;
        case Stage::eWriting:
            if (isBroken) return Close(id);
            if (events & EPOLLOUT) Write(id, connection);
            return;
        case Stage::eClosing:
            char ignored[4096];
            if (isBroken || recv(connection.socket, ignored, sizeof ignored, 0) <= 0) Close(id);
            return;
        }
    }

    void Read(uint64_t id, Connection& connection) {
        char buffer[16 << 10];
        bool hasEnded = false;
        while (connection.bytes.size() <= kLargestRequest) {
            const ssize_t received = recv(connection.socket, buffer,
                                          std::min(sizeof buffer, kLargestRequest + 1 - connection.bytes.size()), 0);
            if (received > 0) {
                connection.bytes.append(buffer, received);
                continue;
            }
            if (received < 0 && errno == EINTR) continue;
            if (received < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return Close(id);
            hasEnded = received == 0;
            break;
        }
        const Framing framing = Frame(connection.bytes);
        if (framing.verdict != Framing::Verdict::eRefused && connection.isForwarded &&
            connection.bytes.find("\r\n\r\n") != std::string::npos && !Attribute(id, connection)) {
            return;
        }
        switch (framing.verdict) {
        case Framing::Verdict::eRefused:
            return Reply(id, connection, Refusal(framing.status, framing.reason));
        case Framing::Verdict::eComplete:
            connection.bytes.resize(framing.size);
            return Dispatch(id, connection);
        case Framing::Verdict::eIncomplete:
            // The client has ended its side: what it sent is all that will come.
            if (hasEnded) return Close(id);
            if (framing.isAwaitingContinue && !connection.hasContinued) {
                static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
                [[maybe_unused]] const ssize_t sent =
                    send(connection.socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL);
                connection.hasContinued = true;
            }
            return;
        }
    }

    /// Counts a connection from a trusted proxy for the client that its headers name. False when that client has as
    /// many connections as it may, and is refused.
    bool Attribute(uint64_t id, Connection& connection) {
        connection.isForwarded = false;
        const std::string client =
            m_Proxies.ClientOf(connection.peer.address, HeaderValues(connection.bytes, "x-forwarded-for"));
        Address& proxy = m_Addresses[connection.key];
        --proxy.connections;
        Forget(connection.key, proxy);
        connection.peer.address = client;
        connection.key = KeyOf(client);
        if (++m_Addresses[connection.key].connections <= m_PerAddress) return true;
        Reply(id, connection, Refusal(429, "too many connections from your address"));
        return false;
    }

    /// The budgets of work that a request is served from, and whose turn it waits for.
    Job JobOf(uint64_t id, const Connection& connection) const {
        Job job{.id = id,
                .request = WithoutExpect(connection.bytes),
                .peer = connection.peer,
                .deadline = connection.deadline,
                .work = {{m_Limits.workPerAddress, "work from address " + connection.key},
                         {m_Limits.workPerNetwork, "work from network " + NetworkOf(connection.peer.address)}},
                .address = connection.key};
        const auto tokens = HeaderValues(connection.bytes, "x-session-token");
        if (!tokens.empty() && !tokens.front().empty()) {
            // Its hash will do to tell one session from another, and keeps no secret in memory for longer.
            job.session = fmt::format("session {:x}", std::hash<std::string_view>()(tokens.front()));
            job.work.push_back({m_Limits.workPerSession, "work of " + job.session});
        }
        return job;
    }

    void Dispatch(uint64_t id, Connection& connection) {
        connection.stage = Stage::eWaiting;
        Watch(connection.socket, id, 0, EPOLL_CTL_MOD);
        Job job = JobOf(id, connection);
        if (const Allowances::Seconds owed = m_Work.Owed(job.work); owed.count() > 0) {
            std::string().swap(connection.bytes);
            const auto hold = std::min(std::chrono::duration_cast<Clock::duration>(owed),
                                       std::chrono::duration_cast<Clock::duration>(kLongestHold));
            m_Held.push_back({Clock::now() + hold, id, static_cast<int>(std::ceil(owed.count()))});
            return;
        }
        std::optional<uint64_t> pushedOut;
        {
            const std::scoped_lock lock(m_Mutex);
            const auto now = Clock::now();
            if (m_Jobs.size() >= kMostWaiting) {
                // The client that has had the most of the workers makes room, unless that is this one.
                const auto heaviest =
                    std::ranges::max_element(m_Jobs, {}, [&](const Job& waiting) { return Weight(waiting, now); });
                if (Weight(*heaviest, now) <= Weight(job, now)) {
                    std::string().swap(connection.bytes);
                    return Reply(id, connection, Refusal(503, "the server is busy; try again"));
                }
                pushedOut = heaviest->id;
                m_Jobs.erase(heaviest);
            }
            m_Jobs.push_back(std::move(job));
            std::string().swap(connection.bytes);
        }
        m_JobsReady.notify_all();
        if (pushedOut) Answer503(*pushedOut);
    }

    void Answer503(uint64_t id) {
        if (const auto open = m_Open.find(id); open != m_Open.end())
            Reply(id, open->second, Refusal(503, "the server is busy; try again"));
    }

    /// How much of the workers the job's client has had lately. Called with the mutex held.
    double Weight(const Job& job, Clock::time_point now) const {
        double weight = 0;
        for (const std::string* key : {&job.address, &job.session}) {
            if (const auto use = m_Use.find(*key); use != m_Use.end()) weight = std::max(weight, use->second.At(now));
        }
        return weight;
    }

    /// The waiting job whose client has had the least of the workers lately, the oldest of those; for the worker kept
    /// for light requests, only one from a client that has had little. Called with the mutex held.
    std::deque<Job>::iterator Next(bool isForLight) {
        const auto now = Clock::now();
        auto chosen = m_Jobs.end();
        double least = isForLight ? kLightUse : std::numeric_limits<double>::infinity();
        for (auto job = m_Jobs.begin(); job != m_Jobs.end(); ++job) {
            if (const double weight = Weight(*job, now); weight < least) {
                least = weight;
                chosen = job;
            }
        }
        return chosen;
    }

    void Work(bool isForLight) {
        std::unique_lock lock(m_Mutex);
        while (true) {
            auto next = m_Jobs.end();
            while (!m_isEnding && (next = Next(isForLight)) == m_Jobs.end()) m_JobsReady.wait_for(lock, kWorkerLook);
            if (m_isEnding) return;
            Job job = std::move(*next);
            m_Jobs.erase(next);
            lock.unlock();
            const auto start = Clock::now();
            std::string answer = start > job.deadline ? Refusal(503, "the server is busy; try again") : Carry(job);
            const auto end = Clock::now();
            const double seconds = std::chrono::duration<double>(end - start).count();
            m_Work.Charge(job.work, seconds);
            lock.lock();
            for (const std::string* key : {&job.address, &job.session}) {
                if (key->empty()) continue;
                Use& use = m_Use[*key];
                use = {use.At(end) + seconds, end};
            }
            m_Answers.push_back({job.id, std::move(answer)});
            Wake();
        }
    }

    std::string Carry(Job& job) {
        try {
            std::string answer = m_Answer(std::move(job.request), job.peer);
            return answer.empty() ? Refusal(400, "a malformed request") : answer;
        } catch (const std::exception& error) {
            fmt::print(stderr, "server: {}\n", error.what());
            return Refusal(500, "the request could not be carried out");
        }
    }

    void TakeAnswers() {
        std::vector<Answer> answers;
        {
            const std::scoped_lock lock(m_Mutex);
            std::ranges::move(m_Answers, std::back_inserter(answers));
            m_Answers.clear();
        }
        for (Answer& answer : answers) {
            m_AnsweredSinceTrim += answer.bytes.size();
            if (const auto open = m_Open.find(answer.id); open != m_Open.end())
                Reply(answer.id, open->second, std::move(answer.bytes));
        }
    }

    /// Sends the answer and closes the connection, as soon as the client has taken it.
    void Reply(uint64_t id, Connection& connection, std::string answer) {
        const Address& from = m_Addresses[connection.key];
        if (answer.size() > kSmallAnswer &&
            (m_Unsent + answer.size() > kMostUnsent || from.unsent + answer.size() > kMostUnsentPerAddress)) {
            answer = Refusal(503, "too many answers wait to be read; try again");
        }
        connection.stage = Stage::eWriting;
        connection.bytes = std::move(answer);
        connection.sent = 0;
        connection.deadline = Clock::now() + kAnswerTime;
        Write(id, connection);
        if (const auto open = m_Open.find(id); open != m_Open.end() && open->second.stage == Stage::eWriting)
            Watch(connection.socket, id, EPOLLOUT, EPOLL_CTL_MOD);
    }

    void Write(uint64_t id, Connection& connection) {
        const size_t before = connection.sent;
        while (connection.sent < connection.bytes.size()) {
            const ssize_t sent = send(connection.socket, connection.bytes.data() + connection.sent,
                                      connection.bytes.size() - connection.sent, MSG_NOSIGNAL);
            if (sent > 0) {
                connection.sent += sent;
            } else if (sent < 0 && errno == EINTR) {
                continue;
            } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                break;
            } else {
                return Close(id);
            }
        }
        if (connection.sent > before) connection.deadline = Clock::now() + kAnswerTime;
        if (connection.sent < connection.bytes.size())
            return Hold(connection, connection.bytes.size() - connection.sent);
        Hold(connection, 0);
        std::string().swap(connection.bytes);
        shutdown(connection.socket, SHUT_WR);
        connection.stage = Stage::eClosing;
        connection.deadline = Clock::now() + kLingerTime;
        m_Lingering.push_back(id);
        Watch(connection.socket, id, EPOLLIN | EPOLLRDHUP, EPOLL_CTL_MOD);
    }

    /// Counts what of a connection's answer is still unsent.
    void Hold(Connection& connection, size_t held) {
        Address& from = m_Addresses[connection.key];
        m_Unsent = m_Unsent - connection.held + held;
        from.unsent = from.unsent - connection.held + held;
        connection.held = held;
    }

    void Close(uint64_t id) {
        const auto open = m_Open.find(id);
        Connection& connection = open->second;
        Hold(connection, 0);
        Address& from = m_Addresses[connection.key];
        --from.connections;
        Forget(connection.key, from);
        close(connection.socket);
        m_Open.erase(open);
    }

    void Forget(const std::string& key, const Address& from) {
        if (from.connections == 0 && from.unsent == 0) m_Addresses.erase(key);
    }

    void Sweep(Clock::time_point now) {
        std::vector<uint64_t> ended;
        for (const auto& [id, connection] : m_Open) {
            if (connection.stage != Stage::eWaiting && now >= connection.deadline) ended.push_back(id);
        }
        for (const uint64_t id : ended) {
            Connection& connection = m_Open.at(id);
            if (connection.stage == Stage::eReading) {
                Reply(id, connection, Refusal(408, "the request took more than 5 seconds"));
            } else {
                Close(id);
            }
        }
        AnswerLateJobs(now);
        AnswerHeld(now);
        Oldest(m_Reading, Stage::eReading);
        Oldest(m_Lingering, Stage::eClosing);
        if (m_isListenerResting) {
            m_isListenerResting = false;
            Watch(m_Listener, kListenerId, EPOLLIN, EPOLL_CTL_MOD);
        }
        // Large answers leave the allocator holding pages that it would keep for ever.
        const bool isQuiet = m_Unsent == 0 && m_Open.empty();
        if (m_ReturnsMemory && (m_AnsweredSinceTrim > kTrimAfter || (isQuiet && m_AnsweredSinceTrim > kSmallAnswer)) &&
            now - m_LastTrim >= 1s) {
            malloc_trim(0);
            m_AnsweredSinceTrim = 0;
            m_LastTrim = now;
        }
    }

    /// Requests whose turn has not come within their time are answered that the server is busy, and what clients have
    /// had of the workers long ago is forgotten.
    void AnswerLateJobs(Clock::time_point now) {
        std::vector<uint64_t> late;
        {
            const std::scoped_lock lock(m_Mutex);
            for (auto job = m_Jobs.begin(); job != m_Jobs.end();) {
                if (now <= job->deadline) {
                    ++job;
                    continue;
                }
                late.push_back(job->id);
                job = m_Jobs.erase(job);
            }
            if (now - m_LastFade >= 1s) {
                std::erase_if(m_Use, [&](const auto& entry) { return entry.second.At(now) < 1e-4; });
                m_LastFade = now;
            }
        }
        for (const uint64_t id : late) Answer503(id);
    }

    void AnswerHeld(Clock::time_point now) {
        std::erase_if(m_Held, [&](const Held& held) {
            if (now < held.due) return false;
            if (const auto open = m_Open.find(held.id); open != m_Open.end() && open->second.stage == Stage::eWaiting) {
                Reply(held.id, open->second,
                      Refusal(429, "your requests have taken too long of late; wait before sending more",
                              held.retryAfter));
            }
            return true;
        });
    }

    const int m_Listener;
    const size_t m_PerAddress;
    const bool m_ReturnsMemory;
    const size_t m_MostConnections;
    const TrustedProxies m_Proxies;
    const Limits m_Limits;
    const Answerer m_Answer;
    const int m_Epoll;
    const int m_Wake;

    // The loop's own.
    std::unordered_map<uint64_t, Connection> m_Open;
    std::unordered_map<std::string, Address> m_Addresses;
    /// Connections in the order in which they were taken, and in which their answers were sent; some have moved on.
    std::deque<uint64_t> m_Reading;
    std::deque<uint64_t> m_Lingering;
    std::vector<Held> m_Held;
    uint64_t m_NextId = 2;
    size_t m_Unsent = 0;
    size_t m_AnsweredSinceTrim = 0;
    Clock::time_point m_LastTrim;
    bool m_isListenerResting = false;

    // Shared with the workers.
    Allowances m_Work;
    std::mutex m_Mutex;
    std::condition_variable m_JobsReady;
    std::deque<Job> m_Jobs;
    std::vector<Answer> m_Answers;
    std::unordered_map<std::string, Use> m_Use;
    Clock::time_point m_LastFade;
    bool m_isEnding = false;

    std::vector<std::thread> m_Workers;
    std::thread m_Thread;
};

Connections::Connections(int listener, const Options& options, Answerer answer)
    : m_Loop(std::make_unique<Loop>(listener, options, std::move(answer))) {}

Connections::~Connections() = default;

}  // namespace fluffin::server
