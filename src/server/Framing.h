#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fluffin::server {

/// The largest request, headers and body, and the largest body.
constexpr size_t kLargestRequest = 64 << 10;
constexpr size_t kLargestBody = 16 << 10;

/// Where a request ends in the bytes that have arrived, read strictly: lines end in CRLF, a header is a name, a colon
/// and a value of no control character, never folded, and a body is declared by exactly one Content-Length of digits.
/// What the server cannot frame so is refused, so that no two readers can see two different requests in it.
struct Framing {
    enum class Verdict { eIncomplete, eComplete, eRefused };

    Verdict verdict = Verdict::eIncomplete;
    /// Complete: the request's length, headers and body. Anything after it is ignored.
    size_t size = 0;
    /// Refused: the status and the reason to answer.
    int status = 0;
    std::string reason;
    /// The headers are in, but for a body that the client sends only once it is told to go on.
    bool isAwaitingContinue = false;
};

Framing Frame(std::string_view bytes);

/// The values of every header of that name (in lower case) in a request whose headers have arrived, in their order.
std::vector<std::string_view> HeaderValues(std::string_view request, std::string_view name);

/// The request without its `Expect` header, which the server has already answered itself.
std::string WithoutExpect(std::string_view request);

}  // namespace fluffin::server
