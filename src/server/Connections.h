#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/Options.h"

namespace fluffin::server {

/// The other end of a connection, in numbers: "203.0.113.7" (also for an IPv4 peer of an IPv6 socket) or "2001:db8::7".
struct Peer {
    std::string address;
    int port = 0;
};

/// Takes the connections of a listening socket and answers one request on each, then closes it. One thread reads and
/// writes every connection as its bytes come, so that a slow client holds nothing but its own socket; a few workers
/// carry out the requests that have arrived in full.
///
/// - A request must have arrived within 5 seconds of its connection's being taken, and be carried out within the same
///   5 seconds, its wait for a worker included; else it is answered 408 or 503.
/// - From one address (an IPv6 peer's /64), at most `connectionsPerAddress` connections at once; more are answered 429
///   and closed. A trusted proxy's connections count for the client that `X-Forwarded-For` names, and that client's
///   address is the one that the routes see.
/// - At most `mostConnections` open at once, by default somewhat fewer than the file descriptors that the process may
///   have: past it, the one whose request has been arriving the longest is closed for each new one.
/// - What the workers spend on a client's requests is taken from its budgets of work (`Limits`), by session, address
///   and network; a client in debt is answered 429 until it has paid. The workers take the waiting request of the
///   client that has had the least of them lately, and one of them serves only clients that have had little.
/// - Answers that clients have not yet taken hold at most 96 MiB in all and 8 MiB for each address; a larger answer
///   that would go past either is replaced by a 503. A client that takes no byte of its answer for 5 seconds is cut
///   off.
class Connections {
public:
    /// Gives the whole answer, status line included, to a request that was framed. Called on the workers' threads.
    using Answerer = std::function<std::string(std::string request, const Peer& peer)>;

    /// Takes over the listening socket. With `returnsMemory`, what large answers took is given back to the system
    /// after them. Throws `std::invalid_argument` for a trusted proxy that is neither an address nor a network.
    Connections(int listener, const Options& options, Answerer answer);
    ~Connections();

    /// A short answer with {"error": reason}, for refusals made before a request reaches its route.
    static std::string Refusal(int status, const std::string& reason, int retryAfter = 1);
    /// How many workers carry out the requests.
    static size_t Workers();

private:
    class Loop;
    std::unique_ptr<Loop> m_Loop;
};

}  // namespace fluffin::server
