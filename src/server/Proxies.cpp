/*
 * Turns the operator's texts into networks and uses them to decide whose word to take on where a
 * request came from. Configured texts and addresses to test go through the same parser, so both
 * are compared as raw bytes of one family. A request's peer is tested first, and only a trusted
 * one has its forwarded chain read, from the nearest hop outwards.
 */
#include "server/Proxies.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace fluffin::server {
namespace {

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// An address as proxies write it, without the port that some add: "192.0.2.7:4711", "[2001:db8::7]:4711".
std::string Bare(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('[')) return std::string(text.substr(1, text.find(']') - 1));
    if (const size_t colon = text.find(':'); colon != std::string_view::npos && text.rfind(':') == colon)
        return std::string(text.substr(0, colon));
    return std::string(text);
}

bool isPrefixOf(const uint8_t* network, const uint8_t* address, int bits) {
    const int whole = bits / 8;
    if (std::memcmp(network, address, whole) != 0) return false;
    // With 128 bits, the byte after the whole ones would lie past the end of the array.
    if (bits % 8 == 0) return true;
    const auto mask = static_cast<uint8_t>(0xff << (8 - bits % 8));
    return (network[whole] & mask) == (address[whole] & mask);
}

}  // namespace

TrustedProxies::TrustedProxies(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        const size_t slash = text.find('/');
        // Without a slash, the whole text is taken, and the network keeps the full length that
        // parsing gave it.
        std::optional<Network> network = Parse(Bare(text.substr(0, slash)));
        if (network && slash != std::string::npos) {
            const std::string_view bits = std::string_view(text).substr(slash + 1);
            const int most = network->isIpv4 ? 32 : 128;
            const auto [end, error] = std::from_chars(bits.data(), bits.data() + bits.size(), network->bits);
            if (error != std::errc() || end != bits.data() + bits.size() || bits.empty() || network->bits > most)
                network.reset();
        }
        if (!network) throw std::invalid_argument("a trusted proxy is an address or a network, not " + text);
        m_Networks.push_back(*network);
    }
}

std::optional<TrustedProxies::Network> TrustedProxies::Parse(std::string_view address) {
    // inet_pton needs a terminated string, which a view does not promise.
    const std::string text(address);
    Network network;
    in6_addr six{};
    if (inet_pton(AF_INET, text.c_str(), network.bytes.data()) == 1) {
        network.isIpv4 = true;
        network.bits = 32;
    } else if (inet_pton(AF_INET6, text.c_str(), &six) == 1) {
        // An IPv4 address written as IPv6 is the IPv4 one, as the server counts it.
        network.isIpv4 = IN6_IS_ADDR_V4MAPPED(&six);
        network.bits = network.isIpv4 ? 32 : 128;
        std::memcpy(network.bytes.data(), network.isIpv4 ? six.s6_addr + 12 : six.s6_addr, network.isIpv4 ? 4 : 16);
    } else {
        return {};
    }
    return network;
}

std::string TrustedProxies::Canonical(const Network& address) {
    char text[INET6_ADDRSTRLEN] = "";
    inet_ntop(address.isIpv4 ? AF_INET : AF_INET6, address.bytes.data(), text, sizeof text);
    return text;
}

bool TrustedProxies::isTrusted(std::string_view address) const {
    const auto parsed = Parse(address);
    return parsed && std::ranges::any_of(m_Networks, [&](const Network& network) {
               // The families must agree, because an IPv4 network's four bytes could also begin an
               // IPv6 address.
               return network.isIpv4 == parsed->isIpv4 &&
                      isPrefixOf(network.bytes.data(), parsed->bytes.data(), network.bits);
           });
}

std::string TrustedProxies::ClientOf(const std::string& peer, const std::vector<std::string_view>& forwardedFor) const {
    if (!isTrusted(peer)) return peer;
    std::vector<std::string> hops;
    for (const std::string_view value : forwardedFor) {
        // The end itself is still a valid position: it yields an empty hop, which is dropped, and
        // then the loop ends.
        for (size_t at = 0; at <= value.size();) {
            const size_t comma = std::min(value.find(',', at), value.size());
            if (std::string hop = Bare(value.substr(at, comma - at)); !hop.empty()) hops.push_back(std::move(hop));
            at = comma + 1;
        }
    }
    std::string client = peer;
    for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop) {
        // What is no address came from no proxy of ours: the one to its right is as far as the chain is known.
        const auto address = Parse(*hop);
        if (!address) return client;
        // Set before the trust test, so that a chain of nothing but trusted hops ends with its
        // leftmost one.
        client = Canonical(*address);
        if (!isTrusted(client)) return client;
    }
    return client;
}

}  // namespace fluffin::server
