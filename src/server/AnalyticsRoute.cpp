#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/Routes.h"
#include "server/Store.h"

namespace fluffin::server {

void AddAnalyticsRoute(httplib::Server& http, Store& store, const Options& options) {
    http.Post("/collect", [&](const httplib::Request& request, httplib::Response& response) {
        if (!request.has_param("tid") || !request.has_param("t")) throw Refusal(400, "a hit needs tid and t");
        Json fields = Json::object();
        for (const auto& [name, value] : request.params) fields[name] = value;
        store.AddHit(fields, options.clock());
        response.status = 204;
    });
}

}  // namespace fluffin::server
