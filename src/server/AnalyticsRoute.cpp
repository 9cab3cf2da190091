#include <httplib.h>
#include <nlohmann/json.hpp>

#include <mutex>
#include <unordered_map>

#include "server/Routes.h"
#include "server/Store.h"

namespace fluffin::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kHitsPerSecond = 1;
/// Beyond these many addresses, those that have a full allowance again are forgotten.
constexpr size_t kMostAddresses = 10'000;

/// How many hits each client address may still send.
class Allowances {
public:
    explicit Allowances(int burst) : m_Burst(burst) {}

    bool Take(const std::string& address) {
        if (m_Burst == 0) return true;
        const auto now = Clock::now();
        const std::scoped_lock lock(m_Mutex);
        if (m_Left.size() > kMostAddresses) Forget(now);
        Allowance& allowance = m_Left.try_emplace(address, Allowance{m_Burst, now}).first->second;
        allowance.hits = Refilled(allowance, now);
        allowance.time = now;
        if (allowance.hits < 1) return false;
        allowance.hits -= 1;
        return true;
    }

private:
    struct Allowance {
        double hits;
        Clock::time_point time;
    };

    double Refilled(const Allowance& allowance, Clock::time_point now) const {
        const double seconds = std::chrono::duration<double>(now - allowance.time).count();
        return std::min(m_Burst, allowance.hits + seconds * kHitsPerSecond);
    }
    void Forget(Clock::time_point now) {
        std::erase_if(m_Left, [&](const auto& entry) { return Refilled(entry.second, now) >= m_Burst; });
    }

    const double m_Burst;
    std::mutex m_Mutex;
    std::unordered_map<std::string, Allowance> m_Left;
};

}  // namespace

void AddAnalyticsRoute(httplib::Server& http, Store& store, const Options& options) {
    auto allowances = std::make_shared<Allowances>(options.hitBurst);
    http.Post("/collect", [&, allowances](const httplib::Request& request, httplib::Response& response) {
        RefuseWrongKeys(request, options);
        if (!request.has_param("tid") || !request.has_param("t")) throw Refusal(400, "a hit needs tid and t");
        if (!allowances->Take(request.remote_addr)) throw Refusal(429, "too many hits; send fewer");
        Json fields = Json::object();
        for (const auto& [name, value] : request.params) fields[name] = value;
        store.AddHit(fields, options.clock());
        response.status = 204;
    });
}

}  // namespace fluffin::server
