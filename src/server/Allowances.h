#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/Options.h"

namespace fluffin::server {

/// The network of an address: its IPv4 /24 or its IPv6 /64, such as "203.0.113.0/24". An IPv4 address written as
/// IPv6 counts as IPv4, and a text that is no address stands for itself.
std::string NetworkOf(const std::string& address);

/// What each client may still do, as an allowance for each key that a limit counts by. Any thread may use it.
class Allowances {
public:
    using Seconds = std::chrono::duration<double>;
    struct Claim {
        Rate rate;
        std::string key;
    };

    /// Takes one from each claim's allowance and gives zero; or, when any of them is spent, takes nothing and gives how
    /// long until each has one again.
    Seconds Take(const std::vector<Claim>& claims);
    /// Gives back what `Take` took.
    void GiveBack(const std::vector<Claim>& claims);
    /// Whether every claim's allowance is whole: nothing has been taken from it lately that has not come back.
    bool isWhole(const std::vector<Claim>& claims);

    /// For allowances of a measure, such as seconds of work: how long until each claim's is above zero again, or zero
    /// when all are. Takes nothing.
    Seconds Owed(const std::vector<Claim>& claims);
    /// Takes `amount` from each claim's allowance, which may go below zero; the claimant then waits until it has
    /// paid that off.
    void Charge(const std::vector<Claim>& claims, double amount);

private:
    using Clock = std::chrono::steady_clock;
    struct Allowance {
        Rate rate;
        double left;
        Clock::time_point time;
    };

    Allowance& Refilled(const Claim& claim, Clock::time_point now);
    /// How long until every claim's allowance is back at `level`; the mutex is held.
    Seconds Until(const std::vector<Claim>& claims, double level, Clock::time_point now) const;
    void Forget(Clock::time_point now);

    std::mutex m_Mutex;
    std::unordered_map<std::string, Allowance> m_Left;
};

}  // namespace fluffin::server
