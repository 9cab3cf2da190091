#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fluffin::server {

/// The proxies in front of the server that the operator trusts to say whom they forward, by address or network
/// ("192.0.2.10", "10.0.0.0/8", "2001:db8::/32").
class TrustedProxies {
public:
    /// Throws `std::invalid_argument` for a text that is neither.
    explicit TrustedProxies(const std::vector<std::string>& texts = {});

    bool isEmpty() const { return m_Networks.empty(); }
    bool isTrusted(std::string_view address) const;
    /// Whom a request came from: the peer itself, unless it is trusted; then, walking the `X-Forwarded-For` values
    /// from the right, the first address that is not trusted. Whatever lies left of it may be the client's own words.
    /// With every address trusted, or none given, the leftmost that there is.
    std::string ClientOf(const std::string& peer, const std::vector<std::string_view>& forwardedFor) const;

private:
    struct Network {
        /// IPv4 as its four bytes, IPv6 as sixteen.
        std::array<uint8_t, 16> bytes{};
        bool isIpv4 = false;
        int bits = 0;
    };
    static std::optional<Network> Parse(std::string_view address);
    static std::string Canonical(const Network& address);

    std::vector<Network> m_Networks;
};

}  // namespace fluffin::server
