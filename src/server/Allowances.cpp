/*
 * Keeps for each key how much is left and when that was worked out, and refills by arithmetic on
 * the time passed, without a timer. Take and Owed both ask Until for the wait, at levels 1 and 0;
 * Take and Charge then write through Refilled. The public methods hold the mutex, and the private
 * ones rely on that. A key that is not in the map counts as full, which is why full entries can be
 * dropped.
 */
#include "server/Allowances.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

namespace fluffin::server {
namespace {

/// Beyond these many keys, those whose allowance is full again are forgotten, and then those unused the longest.
constexpr size_t kMostKeys = 100'000;
/// How long a client waits for an allowance that never refills.
constexpr Allowances::Seconds kLongestWait = std::chrono::days(1);

// With a burst of 5, 2 left and 0.5 a second, 4 seconds give 4, and 10 seconds give 5 rather than
// 7. A debt climbs back through zero in the same way.
double Level(const Rate& rate, double left, Allowances::Seconds since) {
    return std::min(rate.burst, left + since.count() * rate.perSecond);
}

}  // namespace

std::string NetworkOf(const std::string& address) {
    in6_addr six{};
    in_addr four{};
    if (inet_pton(AF_INET6, address.c_str(), &six) == 1) {
        if (!IN6_IS_ADDR_V4MAPPED(&six)) {
            // Clearing the last 8 of the 16 bytes leaves the /64 prefix.
            std::fill(std::begin(six.s6_addr) + 8, std::end(six.s6_addr), 0);
            char text[INET6_ADDRSTRLEN] = "";
            inet_ntop(AF_INET6, &six, text, sizeof text);
            return std::string(text) + "/64";
        }
        // An IPv4 address mapped into IPv6 sits in the last four bytes.
        std::memcpy(&four, six.s6_addr + 12, sizeof four);
    } else if (inet_pton(AF_INET, address.c_str(), &four) != 1) {
        return address;
    }
    four.s_addr &= htonl(0xFFFFFF00);
    char text[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &four, text, sizeof text);
    return std::string(text) + "/24";
}

Allowances::Seconds Allowances::Until(const std::vector<Claim>& claims, double level, Clock::time_point now) const {
    Seconds wait{0};
    for (const Claim& claim : claims) {
        const auto allowance = m_Left.find(claim.key);
        // A burst of zero or less switches a limit off.
        if (claim.rate.burst <= 0 || allowance == m_Left.end()) continue;
        const double left = Level(claim.rate, allowance->second.left, now - allowance->second.time);
        if (left >= level) continue;
        // From 0.4 up to level 1 at 0.1 a second takes 6 seconds.
        const Seconds refill = claim.rate.perSecond > 0 ? Seconds((level - left) / claim.rate.perSecond) : kLongestWait;
        wait = std::max(wait, std::min(refill, kLongestWait));
    }
    return wait;
}

Allowances::Seconds Allowances::Take(const std::vector<Claim>& claims) {
    const auto now = Clock::now();
    const std::scoped_lock lock(m_Mutex);
    // Nothing is kept for a refused claim, so that refusals cost no memory.
    const Seconds wait = Until(claims, 1, now);
    // All claims are checked before one is taken from, under the same lock, so a refusal leaves no
    // claim half paid and two callers cannot share the last use.
    if (wait > Seconds(0)) return wait;
    if (m_Left.size() >= kMostKeys) Forget(now);
    for (const Claim& claim : claims) {
        if (claim.rate.burst > 0) Refilled(claim, now).left -= 1;
    }
    return wait;
}

void Allowances::GiveBack(const std::vector<Claim>& claims) {
    const std::scoped_lock lock(m_Mutex);
    for (const Claim& claim : claims) {
        const auto allowance = m_Left.find(claim.key);
        // The time stays as it was, so the refill since then still counts. A key forgotten
        // meanwhile needs nothing back.
        if (allowance != m_Left.end()) allowance->second.left = std::min(claim.rate.burst, allowance->second.left + 1);
    }
}

bool Allowances::isWhole(const std::vector<Claim>& claims) {
    const auto now = Clock::now();
    const std::scoped_lock lock(m_Mutex);
    return std::ranges::all_of(claims, [&](const Claim& claim) {
        const auto allowance = m_Left.find(claim.key);
        return claim.rate.burst <= 0 || allowance == m_Left.end() ||
               Level(claim.rate, allowance->second.left, now - allowance->second.time) >= claim.rate.burst;
    });
}

Allowances::Seconds Allowances::Owed(const std::vector<Claim>& claims) {
    const auto now = Clock::now();
    const std::scoped_lock lock(m_Mutex);
    return Until(claims, 0, now);
}

void Allowances::Charge(const std::vector<Claim>& claims, double amount) {
    const auto now = Clock::now();
    const std::scoped_lock lock(m_Mutex);
    if (m_Left.size() >= kMostKeys) Forget(now);
    for (const Claim& claim : claims) {
        // Nothing is checked first: 2 left and a charge of 5 leave -3, and Owed then tells how
        // long 3 take to refill.
        if (claim.rate.burst > 0) Refilled(claim, now).left -= amount;
    }
}

Allowances::Allowance& Allowances::Refilled(const Claim& claim, Clock::time_point now) {
    // An existing entry is left as it is, with the rate of its first claim; that stored rate
    // serves only Forget.
    Allowance& allowance = m_Left.try_emplace(claim.key, Allowance{claim.rate, claim.rate.burst, now}).first->second;
    allowance.left = Level(claim.rate, allowance.left, now - allowance.time);
    allowance.time = now;
    return allowance;
}

void Allowances::Forget(Clock::time_point now) {
    std::erase_if(m_Left, [&](const auto& entry) {
        const Allowance& allowance = entry.second;
        return Level(allowance.rate, allowance.left, now - allowance.time) >= allowance.rate.burst;
    });
    // Stopping only below three quarters leaves room for many new keys before the next sweep of
    // the whole map.
    if (m_Left.size() < kMostKeys * 3 / 4) return;
    // Then those idle the longest, though they may owe: only a client of that many addresses gains by it.
    std::vector<Clock::time_point> times;
    times.reserve(m_Left.size());
    for (const auto& entry : m_Left) times.push_back(entry.second.time);
    // Of 100,000 entries the cut is at index 50,000, so about the newer half stays. The check
    // above ensures that the subtraction cannot wrap.
    const auto cut = times.begin() + static_cast<std::ptrdiff_t>(times.size() - kMostKeys / 2);
    std::nth_element(times.begin(), cut, times.end());
    std::erase_if(m_Left, [&](const auto& entry) { return entry.second.time < *cut; });
}

}  // namespace fluffin::server
