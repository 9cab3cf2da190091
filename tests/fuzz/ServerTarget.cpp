#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "fuzz/FuzzTarget.h"
#include "platform/core/Resources.h"
#include "reliability/Socket.h"
#include "server/Server.h"

namespace fluffin {
namespace {

/// A store that only grew would make every query slower.
constexpr int kRequestsPerServer = 2000;

/// Adds the headers that the fuzzer could hardly keep right, after any of its own: its keys therefore win, and a
/// Content-Length of its own, which would make two, is kept alone.
std::string Completed(std::string request) {
    const size_t headersEnd = request.find("\r\n\r\n");
    if (headersEnd == std::string::npos) return request;
    std::string head = request.substr(0, headersEnd);
    std::ranges::transform(head, head.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const server::Options keys;
    const std::string length = head.find("\ncontent-length:") == std::string::npos
                                   ? fmt::format("\r\nContent-Length: {}", request.size() - headersEnd - 4)
                                   : "";
    return request.insert(headersEnd, fmt::format("\r\nX-Application-Key: {}\r\nX-Client-Key: {}{}",
                                                  keys.applicationKey, keys.clientKey, length));
}

/// Sends the input to a real server as the bytes of one connection.
class ServerTarget : public FuzzTarget {
public:
    std::vector<std::string> Samples() override {
        return {
            "POST /api/classes/Note HTTP/1.1\r\n\r\n{\"text\":\"\\u3042\",\"number\":1.5,\"flag\":true}",
            "PUT /api/classes/Note/1 HTTP/1.1\r\n\r\n{\"number\":2}",
            "GET /api/classes/Note?where={\"flag\":true} HTTP/1.1\r\n\r\n",
            "POST /api/users HTTP/1.1\r\n\r\n{\"userName\":\"1\",\"password\":\"p\",\"publicRead\":true}",
            "GET /api/users?where=%7B%22userName%22%3A%221%22%7D HTTP/1.1\r\n\r\n",
            "POST /api/login HTTP/1.1\r\n\r\n{\"userName\":\"1\",\"password\":\"p\"}",
            "PUT /api/users/1 HTTP/1.1\r\nX-Session-Token: 00ff\r\n\r\n{\"password\":\"q\"}",
            "POST /collect HTTP/1.1\r\nContent-Type: "
            "application/x-www-form-urlencoded\r\n\r\ntid=1&t=event&ec=%E3%81%82",
            "POST /collect?tid=1&t=event HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\n\r\n"
            "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--b--\r\n",
            "GET /ads/ZLB2/EN/AdsInfo.txt HTTP/1.1\r\nHost: [::1]:80\r\nAccept-Encoding: gzip\r\n\r\n",
            "GET /pages/../pages/style.css HTTP/1.1\r\nRange: bytes=1-20,30-\r\n\r\n",
            "HEAD /pages/store.html HTTP/1.0\r\nRange: bytes=-5\r\n\r\n",
        };
    }

    void Try(std::string_view input) override {
        if (m_RequestCount++ % kRequestsPerServer == 0) {
            // Without limits, so that every input reaches the routes and the store.
            m_Server.emplace(server::Options{.webFolders = {Resources::WebFolder()}, .limits = server::Limits::None()});
        }
        const std::string url = m_Server->Url();
        Socket connection;
        connection.Connect(std::stoi(url.substr(url.rfind(':') + 1)));
        connection.Send(Completed(std::string(input)));
        connection.Shut(SHUT_WR);
        while (!connection.Receive().empty()) continue;
    }

private:
    std::optional<server::Server> m_Server;
    int m_RequestCount = 0;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeServerTarget() {
    return std::make_unique<ServerTarget>();
}

}  // namespace fluffin
