#include "server/Server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/Routes.h"
#include "server/Store.h"

namespace fluffin::server {
namespace {

using Verdict = httplib::Server::HandlerResponse;

constexpr const char* kGameVersion = "3.0.48";
constexpr auto kFarLimit = std::chrono::year(2099) / 12 / 31;
constexpr size_t kLargestBody = 16 << 10;
constexpr size_t kThreads = 4;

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
      m_Store(std::make_unique<Store>(m_Options.dataFolder)),
      m_Http(std::make_unique<httplib::Server>()) {
    if (!m_Store->hasLimit(kGameVersion)) m_Store->SetLimit(kGameVersion, kFarLimit, m_Options.clock());

    m_Http->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    m_Http->set_payload_max_length(kLargestBody);
    // An idle connection would hold a thread, and delay the game's exit.
    m_Http->set_keep_alive_max_count(1);
    m_Http->set_keep_alive_timeout(1);
    m_Http->set_tcp_nodelay(true);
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
    m_Thread = std::thread([this] {
        m_Http->listen_after_bind();
        m_hasEnded = true;
    });
}

}  // namespace fluffin::server
