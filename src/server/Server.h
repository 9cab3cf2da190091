#pragma once

#include <memory>

#include "server/Options.h"

namespace fluffin::server {

class Connections;
class Router;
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
    /// Gives the listening socket, and sets the port that it took.
    int Listen();

    Options m_Options;
    std::unique_ptr<Store> m_Store;
    std::unique_ptr<Router> m_Router;
    /// Ended first, so that no request is still carried out when the routes and the store go.
    std::unique_ptr<Connections> m_Connections;
};

}  // namespace fluffin::server
