/*
 * Puts the backend together: it opens the store, sets up the routes, takes a listening socket and
 * hands that to the connections. These call back with each request as one string, which the router
 * runs through httplib over a stream in memory, so httplib touches no socket here. The answer goes
 * back as a string too. Errors thrown by routes become JSON answers on the way.
 */
#include "server/Server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "Version.h"
#include "server/Connections.h"
#include "server/Framing.h"
#include "server/Routes.h"
#include "server/Store.h"

namespace fluffin::server {
namespace {

using Verdict = httplib::Server::HandlerResponse;

constexpr const char* kGameVersion = FLUFFIN_VERSION;
constexpr auto kFarLimit = std::chrono::year(2099) / 12 / 31;

/// A request that has arrived in full, and the answer that is written for it.
class Exchange final : public httplib::Stream {
public:
    // The peer and the options are held by reference, so an exchange must not outlive the call
    // that made it.
    Exchange(std::string request, const Peer& peer, const Options& options)
        : m_Request(std::move(request)), m_Peer(peer), m_Options(options) {}

    bool is_readable() const override { return m_Next < m_Request.size(); }
    bool is_writable() const override { return true; }
    // Gives at most what is left, and 0 once the request is used up, which a reader takes as the
    // end of the stream.
    ssize_t read(char* bytes, size_t size) override {
        const size_t given = std::min(size, m_Request.size() - m_Next);
        std::copy_n(m_Request.data() + m_Next, given, bytes);
        m_Next += given;
        return static_cast<ssize_t>(given);
    }
    ssize_t write(const char* bytes, size_t size) override {
        m_Answer.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = m_Peer.address;
        port = m_Peer.port;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = m_Options.host;
        port = m_Options.port;
    }
    int socket() const override { return -1; }

    std::string& Answer() { return m_Answer; }

private:
    const std::string m_Request;
    const Peer& m_Peer;
    const Options& m_Options;
    // Never passes the request's size, so the subtraction in read cannot wrap.
    size_t m_Next = 0;
    std::string m_Answer;
};

}  // namespace

/// The routes, which answer a request that has arrived in full.
class Router final : public httplib::Server {
public:
    // Deriving from httplib's server gives access to process_request, which is protected there.
    // Each call has an exchange of its own.
    std::string Answer(std::string request, const Peer& peer, const server::Options& options) {
        Exchange exchange(std::move(request), peer, options);
        bool isClosed = false;
        // The true asks for the connection to be closed after this answer, as the exchange holds a
        // single request.
        process_request(exchange, true, isClosed, nullptr);
        return std::move(exchange.Answer());
    }
};

namespace {

void AnswerError(httplib::Response& response, int status, const std::string& reason) {
    response.status = status;
    response.set_content(Json{{"error", reason}}.dump(), "application/json");
}

// The size limit only holds for a plain body whose length is declared.
Verdict RefuseUnmeasuredBody(const httplib::Request& request, httplib::Response& response) {
    // These two pass without a declared length; another method needs one even when it has no body,
    // so a bare DELETE gets a 411.
    if (request.method == "GET" || request.method == "HEAD") return Verdict::Unhandled;
    // An encoded body could unpack to far more than its declared length.
    const bool isEncoded = request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding");
    if (request.has_header("Content-Length") && !isEncoded) return Verdict::Unhandled;
    AnswerError(response, 411, "send a plain body with its Content-Length");
    // Handled ends the processing here, and no route sees the request.
    return Verdict::Handled;
}

void AnswerException(const httplib::Request&, httplib::Response& response, std::exception_ptr thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const Refusal& refusal) {
        AnswerError(response, refusal.status, refusal.what());
    } catch (const std::exception& error) {
        // The details go to the log alone; the client gets a fixed sentence.
        fmt::print(stderr, "server: {}\n", error.what());
        AnswerError(response, 500, "the request could not be carried out");
    }
}

}  // namespace

Server::Server(Options options)
    : m_Options(std::move(options)),
      m_Store(std::make_unique<Store>(m_Options.dataFolder, m_Options.mostHits, m_Options.mostMegabytes,
                                      m_Options.checkEvery, m_Options.reservedBytes)),
      m_Router(std::make_unique<Router>()) {
    // Only a store that has no limit for this version gets the far one, so a limit that is already
    // stored survives a restart.
    if (!m_Store->hasLimit(kGameVersion)) m_Store->SetLimit(kGameVersion, kFarLimit, m_Options.clock());

    m_Router->set_payload_max_length(kLargestBody);
    // No answer is to be read as anything but the type that it says.
    m_Router->set_default_headers({{"X-Content-Type-Options", "nosniff"}});
    m_Router->set_pre_routing_handler(&RefuseUnmeasuredBody);
    m_Router->set_exception_handler(&AnswerException);
    AddBackendRoutes(*m_Router, *m_Store, m_Options);
    AddAnalyticsRoute(*m_Router, *m_Store, m_Options);
    AddWebRoute(*m_Router, m_Options);
    // Comes last, since requests may arrive from here on and need the store and every route in
    // place. The callback captures this, so the server must stay where it was built.
    m_Connections = std::make_unique<Connections>(Listen(), m_Options, [this](std::string request, const Peer& peer) {
        return m_Router->Answer(std::move(request), peer, m_Options);
    });
}

// Defined here, where the types that the header only declares are complete, as the unique pointers
// need to delete them.
Server::~Server() = default;

std::string Server::Url() const {
    const bool isIpv6 = m_Options.host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + m_Options.host + "]" : m_Options.host, m_Options.port);
}

int Server::Listen() {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(m_Options.port);
    // A failed lookup leaves the list empty, so it ends in the same exception as an address that
    // cannot be bound.
    if (getaddrinfo(m_Options.host.c_str(), port.c_str(), &hints, &found) != 0) found = nullptr;
    int listener = -1;
    // The first address that can be bound and listened on wins, and the rest are not tried.
    for (const addrinfo* address = found; address && listener < 0; address = address->ai_next) {
        listener =
            socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol);
        if (listener < 0) continue;
        // Only SO_REUSEADDR, so that a second server cannot share the port unnoticed.
        const int yes = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // A queue long enough for several games starting at once.
        if (bind(listener, address->ai_addr, address->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0) {
            close(listener);
            // Back to -1, so that the loop goes on to the next address and a closed descriptor is
            // never returned.
            listener = -1;
        }
    }
    // Freed before the throw below, which would otherwise leak the list.
    if (found) freeaddrinfo(found);
    if (listener < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", m_Options.host, m_Options.port));

    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &length);
    // With port 0 the system picks a free one, so the real port is read back from the socket,
    // where it stands in network byte order.
    m_Options.port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                                       : reinterpret_cast<sockaddr_in&>(bound).sin_port);
    // Has to follow the line above, because Url reads the port from the options. A public URL that
    // was configured is kept.
    if (m_Options.publicUrl.empty()) m_Options.publicUrl = Url();
    return listener;
}

}  // namespace fluffin::server
