#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "server/Options.h"

namespace httplib {
class Server;
}

namespace fluffin::server {

class Store;

/// The game's backend, web host and analytics sink. It answers on its own threads for as long as it lives.
class Server {
public:
    /// Throws when the store cannot be opened or the address cannot be listened on.
    explicit Server(Options options);
    ~Server();

    /// Such as "http://127.0.0.1:8750".
    std::string Url() const;
    Store& Data() { return *m_Store; }

private:
    void Listen();

    Options m_Options;
    std::unique_ptr<Store> m_Store;
    std::unique_ptr<httplib::Server> m_Http;
    int m_Socket = -1;
    std::atomic<bool> m_hasEnded = false;
    std::thread m_Thread;
};

}  // namespace fluffin::server
