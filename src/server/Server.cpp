#include "server/Server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>

#include "Version.h"
#include "server/Routes.h"
#include "server/Store.h"

namespace fluffin::server {
namespace {

using Verdict = httplib::Server::HandlerResponse;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kGameVersion = FLUFFIN_VERSION;
constexpr auto kFarLimit = std::chrono::year(2099) / 12 / 31;
constexpr size_t kLargestBody = 16 << 10;
/// A request, headers and body, must have arrived this soon after its connection was taken, and be no larger.
constexpr auto kRequestTime = 5s;
constexpr size_t kLargestRequest = 64 << 10;
constexpr auto kAnswerTime = 5s;
/// What a client still sends after its answer is read and dropped for this long, so that the answer reaches it.
constexpr auto kLingerTime = 200ms;
/// Each connection has a thread while it lasts, as many at once as this.
constexpr size_t kMostWorkers = 512;

int Milliseconds(Clock::duration duration) {
    return static_cast<int>(std::max<int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(duration).count()));
}

bool Await(int socket, short event, Clock::duration time) {
    pollfd watched{.fd = socket, .events = event, .revents = 0};
    return poll(&watched, 1, Milliseconds(time)) > 0;
}

/// One connection, which ends at its deadline however slowly the client sends.
class Connection final : public httplib::Stream {
public:
    explicit Connection(int socket) : m_Socket(socket), m_Deadline(Clock::now() + kRequestTime) {}

    bool is_readable() const override { return m_Next < m_End || Await(m_Socket, POLLIN, m_Deadline - Clock::now()); }
    bool is_writable() const override { return Await(m_Socket, POLLOUT, kAnswerTime); }
    ssize_t read(char* bytes, size_t size) override {
        if (m_Next == m_End) {
            if (m_Taken >= kLargestRequest || !is_readable()) return -1;
            const ssize_t received = recv(m_Socket, m_Buffer, std::min(sizeof m_Buffer, kLargestRequest - m_Taken), 0);
            if (received <= 0) return received;
            m_Taken += received;
            m_Next = 0;
            m_End = received;
        }
        const size_t given = std::min(size, m_End - m_Next);
        std::copy_n(m_Buffer + m_Next, given, bytes);
        m_Next += given;
        return static_cast<ssize_t>(given);
    }
    ssize_t write(const char* bytes, size_t size) override {
        return is_writable() ? send(m_Socket, bytes, size, MSG_NOSIGNAL) : -1;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Name(&getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Name(&getsockname, ip, port); }
    int socket() const override { return m_Socket; }

    /// Ends the connection.
    void Close() {
        shutdown(m_Socket, SHUT_WR);
        const auto end = Clock::now() + kLingerTime;
        char ignored[4096];
        while (Await(m_Socket, POLLIN, end - Clock::now()) && recv(m_Socket, ignored, sizeof ignored, 0) > 0) continue;
        close(m_Socket);
    }

private:
    void Name(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        char host[NI_MAXHOST] = "";
        char service[NI_MAXSERV] = "";
        if (get(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                        NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
            return;
        }
        ip = host;
        port = std::atoi(service);
    }

    const int m_Socket;
    const Clock::time_point m_Deadline;
    char m_Buffer[4096];
    size_t m_Next = 0;
    size_t m_End = 0;
    size_t m_Taken = 0;
};

/// Threads that are started as they are needed, up to a bound, and kept.
class Workers final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        const std::scoped_lock lock(m_Mutex);
        m_Tasks.push_back(std::move(task));
        if (m_Tasks.size() > m_IdleCount && m_Threads.size() < kMostWorkers) {
            // Where the system has no thread to spare, the task waits for one of the others.
            try {
                m_Threads.emplace_back([this] { Work(); });
            } catch (const std::system_error&) {
                if (m_Threads.empty()) throw;
            }
        }
        m_Woken.notify_one();
    }
    void shutdown() override {
        {
            const std::scoped_lock lock(m_Mutex);
            m_isEnding = true;
        }
        m_Woken.notify_all();
        for (std::thread& thread : m_Threads) thread.join();
    }

private:
    void Work() {
        std::unique_lock lock(m_Mutex);
        while (true) {
            ++m_IdleCount;
            m_Woken.wait(lock, [this] { return m_isEnding || !m_Tasks.empty(); });
            --m_IdleCount;
            if (m_Tasks.empty()) return;
            std::function<void()> task = std::move(m_Tasks.front());
            m_Tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Woken;
    std::deque<std::function<void()>> m_Tasks;
    std::vector<std::thread> m_Threads;
    size_t m_IdleCount = 0;
    bool m_isEnding = false;
};

/// Answers one request for each connection, and closes it.
class Listener final : public httplib::Server {
    bool process_and_close_socket(int socket) override {
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        Connection connection(socket);
        bool isClosed = false;
        const bool isAnswered = process_request(connection, true, isClosed, nullptr);
        connection.Close();
        return isAnswered;
    }
};

void AnswerError(httplib::Response& response, int status, const std::string& reason) {
    response.status = status;
    response.set_content(Json{{"error", reason}}.dump(), "application/json");
}

// The size limit only holds for a plain body whose length is declared.
Verdict RefuseUnmeasuredBody(const httplib::Request& request, httplib::Response& response) {
    if (request.method == "GET" || request.method == "HEAD") return Verdict::Unhandled;
    const bool isEncoded = request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding");
    if (request.has_header("Content-Length") && !isEncoded) return Verdict::Unhandled;
    AnswerError(response, 411, "send a plain body with its Content-Length");
    return Verdict::Handled;
}

void AnswerException(const httplib::Request&, httplib::Response& response, std::exception_ptr thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const Refusal& refusal) {
        AnswerError(response, refusal.status, refusal.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "server: {}\n", error.what());
        AnswerError(response, 500, "the request could not be carried out");
    }
}

}  // namespace

Server::Server(Options options)
    : m_Options(std::move(options)),
      m_Store(std::make_unique<Store>(m_Options.dataFolder, m_Options.mostHits, m_Options.mostMegabytes)),
      m_Http(std::make_unique<Listener>()) {
    if (!m_Store->hasLimit(kGameVersion)) m_Store->SetLimit(kGameVersion, kFarLimit, m_Options.clock());

    m_Http->new_task_queue = [] { return new Workers; };
    m_Http->set_payload_max_length(kLargestBody);
    m_Http->set_pre_routing_handler(&RefuseUnmeasuredBody);
    m_Http->set_exception_handler(&AnswerException);
    AddBackendRoutes(*m_Http, *m_Store, m_Options);
    AddAnalyticsRoute(*m_Http, *m_Store, m_Options);
    AddWebRoute(*m_Http, m_Options);
    Listen();
}

Server::~Server() {
    // Stopping has no effect until the thread has begun to accept.
    while (!m_Http->is_running() && !m_hasEnded) std::this_thread::yield();
    m_Http->stop();
    m_Thread.join();
}

std::string Server::Url() const {
    const bool isIpv6 = m_Options.host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + m_Options.host + "]" : m_Options.host, m_Options.port);
}

void Server::Listen() {
    // The library's own options would let a second server share the port unnoticed.
    m_Http->set_socket_options([this](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        m_Socket = socket;
    });
    const int asked = m_Options.port;
    if (asked == 0) m_Options.port = m_Http->bind_to_any_port(m_Options.host);
    if (asked == 0 ? m_Options.port < 0 : !m_Http->bind_to_port(m_Options.host, asked)) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", m_Options.host, asked));
    }
    // Its queue of five connections is too short for several games starting at once.
    listen(m_Socket, SOMAXCONN);
    if (m_Options.publicUrl.empty()) m_Options.publicUrl = Url();
    m_Thread = std::thread([this] {
        m_Http->listen_after_bind();
        m_hasEnded = true;
    });
}

}  // namespace fluffin::server
