#pragma once

#include <stdexcept>

#include "server/Options.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace fluffin::server {

class Store;

/// Thrown by a route to answer with a status of refusal.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& reason) : std::runtime_error(reason), status(status) {}

    int status;
};

/// Throws a refusal unless the request carries the application's keys.
void RefuseWrongKeys(const httplib::Request& request, const Options& options);

/// The store and the options must outlive the routes.
void AddBackendRoutes(httplib::Server& http, Store& store, const Options& options);
void AddAnalyticsRoute(httplib::Server& http, Store& store, const Options& options);
/// Answers every GET that no earlier route takes.
void AddWebRoute(httplib::Server& http, const Options& options);

}  // namespace fluffin::server
