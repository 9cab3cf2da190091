/*
 * Finds where an HTTP request ends in the bytes received so far, and reads or drops headers of one
 * that has arrived. `Frame` keeps no state between calls: it is given the bytes from the request's
 * start each time and judges them afresh. It checks line ends first, then the request line, then
 * each header, and only then the sizes, so the later steps can rely on well-formed lines.
 * `HeaderValues` and `WithoutExpect` walk the headers in the same way but check nothing
 * themselves.
 */
#include "server/Framing.h"

#include <algorithm>
#include <optional>

namespace fluffin::server {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Taken as unsigned, since bytes from 0x80 up could otherwise be negative and pass for control
// characters.
bool isControl(unsigned char letter) {
    return letter < 0x20 || letter == 0x7f;
}

bool isTokenLetter(unsigned char letter) {
    return (letter < 0x80 && std::isalnum(letter)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(letter) != std::string_view::npos;
}

// Only `name` is lowered, so `expected` must be in lower case already.
bool isSameName(std::string_view name, std::string_view expected) {
    return std::ranges::equal(name, expected, [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    // Without this, `substr` would throw for a text that is empty or all blanks.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

Framing Refused(int status, std::string reason) {
    return {.verdict = Framing::Verdict::eRefused, .status = status, .reason = std::move(reason)};
}

// Each line of the headers after the request line, without its CRLF.
template <class Visit>
void ForEachHeader(std::string_view head, const Visit& visit) {
    // `head` must end in CRLF, or `end` would be npos and the next position would wrap around. In
    // "GET / HTTP/1.1\r\nHost: a\r\n" the first header starts at 16 and the next position is 25,
    // the size, which ends the loop.
    for (size_t at = head.find(kLineEnd) + kLineEnd.size(); at < head.size();) {
        const size_t end = head.find(kLineEnd, at);
        if (!visit(head.substr(at, end - at), at, end + kLineEnd.size())) return;
        at = end + kLineEnd.size();
    }
}

}  // namespace

Framing Frame(std::string_view bytes) {
    const size_t end = bytes.find("\r\n\r\n");
    // The headers with the last one's CRLF. What is wrong in them is refused as soon as it arrives.
    const std::string_view head = bytes.substr(0, end == std::string_view::npos ? bytes.size() : end + 2);
    for (size_t i = 0; i < head.size(); ++i) {
        if (head[i] == '\0') return Refused(400, "a NUL in the headers");
        if (head[i] == '\n' && (i == 0 || head[i - 1] != '\r')) return Refused(400, "a line that ends without CRLF");
        // A carriage return as the very last byte is let through, because its line feed may still
        // be on the way.
        if (head[i] == '\r' && i + 1 < head.size() && head[i + 1] != '\n')
            return Refused(400, "a carriage return inside a line");
    }
    if (end == std::string_view::npos) {
        return bytes.size() >= kLargestRequest ? Refused(431, "the headers are over 64 KiB") : Framing{};
    }
    const std::string_view requestLine = head.substr(0, head.find(kLineEnd));
    if (requestLine.empty() || std::ranges::any_of(requestLine, isControl)) return Refused(400, "a bad request line");

    std::optional<Framing> refusal;
    std::optional<size_t> length;
    bool isExpecting = false;
    // No line is empty here, since an empty one would have ended the headers, so `front` is
    // defined. The first refusal stops the walk.
    ForEachHeader(head, [&](std::string_view line, size_t, size_t) {
        const size_t colon = line.find(':');
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (line.front() == ' ' || line.front() == '\t') {
            refusal = Refused(400, "a folded header");
        } else if (colon == std::string_view::npos || name.empty() || !std::ranges::all_of(name, isTokenLetter)) {
            // A space is no token letter, so "Host : a" is refused too.
            refusal = Refused(400, "a malformed header");
        } else if (std::ranges::any_of(value, [](unsigned char c) { return c != '\t' && isControl(c); })) {
            refusal = Refused(400, "a control character in a header");
        } else if (isSameName(name, "content-length")) {
            if (length) {
                // Even two equal lengths are refused.
                refusal = Refused(400, "more than one Content-Length");
            } else if (value.empty() || !std::ranges::all_of(value, [](unsigned char c) { return std::isdigit(c); })) {
                refusal = Refused(400, "a Content-Length of anything but digits");
            } else {
                // Any length of more digits than these is too large anyway.
                const std::string_view digits = value.substr(std::min(value.find_first_not_of('0'), value.size()));
                // "00042" gives 42 and "000" gives 0. Ten digits or more become 65537, which is
                // refused below, and never reach `stoul`, which throws on overflow.
                length =
                    digits.size() > 9 ? kLargestRequest + 1 : std::stoul(std::string(digits.empty() ? "0" : digits));
            }
        } else if (isSameName(name, "transfer-encoding")) {
            refusal = Refused(411, "send a plain body with its Content-Length");
        } else if (isSameName(name, "expect")) {
            isExpecting = isSameName(value, "100-continue");
        }
        return !refusal;
    });
    if (refusal) return *refusal;
    // An empty optional compares as less than any number, so a request without a length passes.
    if (length > kLargestBody) return Refused(413, "the body is over 16 KiB");
    // The 4 is the last header's CRLF and the blank line. The length is at most 16384 by now, so
    // the sum cannot overflow.
    const size_t size = end + 4 + length.value_or(0);
    // Headers of 50,000 bytes with a body of 16,000 are refused here, though each is within its
    // own bound.
    if (size > kLargestRequest) return Refused(413, "the request is over 64 KiB");
    if (bytes.size() >= size) return {.verdict = Framing::Verdict::eComplete, .size = size};
    return {.isAwaitingContinue = isExpecting};
}

// The results are views into `request`, which must outlive them.
std::vector<std::string_view> HeaderValues(std::string_view request, std::string_view name) {
    std::vector<std::string_view> values;
    const size_t end = request.find("\r\n\r\n");
    if (end == std::string_view::npos) return values;
    ForEachHeader(request.substr(0, end + 2), [&](std::string_view line, size_t, size_t) {
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos && isSameName(line.substr(0, colon), name))
            values.push_back(Trimmed(line.substr(colon + 1)));
        return true;
    });
    return values;
}

std::string WithoutExpect(std::string_view request) {
    const size_t end = request.find("\r\n\r\n");
    if (end == std::string_view::npos) return std::string(request);
    std::string kept(request.substr(0, request.find(kLineEnd) + kLineEnd.size()));
    ForEachHeader(request.substr(0, end + 2), [&](std::string_view line, size_t from, size_t to) {
        // Copies the line's original bytes with its CRLF, so the headers that stay are unchanged.
        if (!isSameName(line.substr(0, line.find(':')), "expect")) kept += request.substr(from, to - from);
        return true;
    });
    // From `end + 2` on come the blank line and the body.
    kept += request.substr(end + 2);
    return kept;
}

}  // namespace fluffin::server
