/*
 * Takes analytics hits posted to /collect and stores the parameters of each as one flat JSON
 * object. A hit must pass the key check, the check for its required parameters and the allowances
 * of its address and network before the store is touched.
 */
#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "server/Allowances.h"
#include "server/Routes.h"
#include "server/Store.h"

namespace fluffin::server {

void AddAnalyticsRoute(httplib::Server& http, Store& store, const Options& options) {
    auto allowances = std::make_shared<Allowances>();
    // The copied pointer keeps the allowances alive after this function returns. The store and the
    // options are held by reference and must outlive the server's handlers.
    http.Post("/collect", [&, allowances](const httplib::Request& request, httplib::Response& response) {
        RefuseWrongKeys(request, options);
        if (!request.has_param("tid") || !request.has_param("t")) throw Refusal(400, "a hit needs tid and t");
        const std::string& address = request.remote_addr;
        const Allowances::Seconds wait = allowances->Take(
            {{options.limits.hitsPerAddress, address}, {options.limits.hitsPerNetwork, NetworkOf(address)}});
        if (wait.count() > 0) {
            // The header takes whole seconds, so 0.2 is rounded up to 1.
            response.set_header("Retry-After", std::to_string(static_cast<int64_t>(std::ceil(wait.count()))));
            throw Refusal(429, "too many hits; send fewer");
        }
        Json fields = Json::object();
        // Values stay texts, and a repeated name overwrites its earlier value.
        for (const auto& [name, value] : request.params) fields[name] = value;
        try {
            store.AddHit(fields, options.clock());
        } catch (const Database::Full&) {
            // The operator hears of it, as of any other failure of the store.
            fmt::print(stderr, "server: the store is full\n");
            throw Refusal(507, "the store is full");
        } catch (const Database::Damaged&) {
            throw Refusal(503, "the store is damaged; nothing can be saved until the operator restores it");
        }
        response.status = 204;
    });
}

}  // namespace fluffin::server
