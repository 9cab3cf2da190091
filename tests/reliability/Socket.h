#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <system_error>

namespace fluffin {

/// One end of a loopback connection, for saying what no HTTP library would.
class Socket {
public:
    Socket() : Socket(socket(AF_INET, SOCK_STREAM, 0)) {}
    explicit Socket(int descriptor) : m_Descriptor(descriptor) {}
    Socket(const Socket&) = delete;
    ~Socket() { close(m_Descriptor); }

    /// From another loopback address, such as 127.0.0.2, when one is given.
    void Connect(int port, const std::string& from = {}) {
        if (!from.empty()) {
            sockaddr_in own = Loopback(0);
            inet_pton(AF_INET, from.c_str(), &own.sin_addr);
            Check(bind(m_Descriptor, Generic(own), sizeof own));
        }
        sockaddr_in address = Loopback(port);
        Check(TEMP_FAILURE_RETRY(connect(m_Descriptor, Generic(address), sizeof address)));
    }
    /// Takes a free port, on which connections are refused until `Listen`.
    int Bind() {
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        Check(bind(m_Descriptor, Generic(address), size));
        Check(getsockname(m_Descriptor, Generic(address), &size));
        return ntohs(address.sin_port);
    }
    void Listen() { Check(listen(m_Descriptor, SOMAXCONN)); }
    /// Negative after `Shut`.
    int Accept() { return accept(m_Descriptor, nullptr, nullptr); }
    void Shut(int how) { shutdown(m_Descriptor, how); }
    int Descriptor() const { return m_Descriptor; }

    void Send(std::string_view bytes) { send(m_Descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// Waits for some bytes. Empty once the other end has closed.
    std::string Receive() {
        char bytes[8192];
        const ssize_t count = TEMP_FAILURE_RETRY(recv(m_Descriptor, bytes, sizeof bytes, 0));
        return std::string(bytes, std::max<ssize_t>(count, 0));
    }

private:
    static sockaddr_in Loopback(int port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }
    static sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }
    static void Check(int result) {
        if (result != 0) throw std::system_error(errno, std::generic_category(), "socket");
    }

    int m_Descriptor;
};

}  // namespace fluffin
