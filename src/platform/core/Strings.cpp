/*
 * Cuts, parses, measures and converts UTF-8 text. The functions that go character by character
 * share TakeCharacter, which takes at least one byte off the view on each call, so their loops end
 * and they agree on what counts as malformed. EncodeUtf8 is the way back, and also feeds single
 * characters to iconv for the Shift_JIS count. The number parsers all lead to ParseNumber.
 */
#include "platform/core/Strings.h"

#include <iconv.h>

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>

namespace fluffin::Strings {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr char32_t kReplacement = U'\uFFFD';
// The first character that needs 2, 3 and 4 bytes of UTF-8, and the end of Unicode.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000, 0x110000};

// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    // The leading one bits give the length: none for ASCII, 2 to 4 for a longer character. Exactly
    // one marks a continuation byte, which cannot come first.
    const size_t length = std::countl_one(lead);
    // Only the lead byte goes before the checks, so a broken sequence costs one byte and the next
    // is looked at afresh: E3 81 41 gives U+FFFD twice, then "A".
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

    // The mask keeps the lead's payload. For E3 81 82 that is 3, then 3 << 6 | 1 = 0xC1, then 0xC1
    // << 6 | 2 = 0x3042.
    char32_t character = lead & (0x7f >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xc0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3f);
    }
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    // The lower bound rejects characters written with more bytes than they need: C0 AF would
    // decode to 0x2F, which is below 0x80.
    if (isSurrogate || character < kFirstOfLength[length] || character >= kFirstOfLength[5]) return kReplacement;
    text.remove_prefix(length - 1);
    return character;
}

int Utf16Units(char32_t character) {
    return character > 0xffff ? 2 : 1;
}

int ShiftJisBytes(char32_t character) {
    if (character < 0x80) return 1;
    // Opened on the first character beyond ASCII and kept for the rest of the run. If it cannot be
    // opened, each such character counts as 2.
    static const iconv_t converter = iconv_open("CP932", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) return 2;

    std::string input = EncodeUtf8({&character, 1});
    char output[4];
    char* from = input.data();
    char* to = output;
    size_t fromLeft = input.size();
    size_t toLeft = sizeof output;
    iconv(converter, &from, &fromLeft, &to, &toLeft);
    // Nothing written means that the encoding lacks the character.
    return to == output ? Utf16Units(character) : static_cast<int>(to - output);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        fields.emplace_back(text.substr(0, end));
    }
    // What follows the last separator, or the whole text if there is none: "a,,b" gives "a", ""
    // and "b", and an empty text gives one empty field.
    fields.emplace_back(text);
    return fields;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever. The search goes on behind each match and never
    // enters the inserted text, so replacing "a" with "aa" ends.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    // In a text of white space alone nothing is found, and npos + 1 wraps to 0, which leaves it
    // empty.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus. "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* last = text.data() + text.size();
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): from_chars reads no further than `last`.
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The end test rejects "12px"; the last one rejects "inf" and "nan", which from_chars reads as
    // floats.
    if (error != std::errc() || end != last || !std::isfinite(value)) return {};
    return value;
}

// The template's body is visible only here, so another number type needs its own line in this list
// to link.
template std::optional<uint8_t> ParseNumber(std::string_view);
template std::optional<int16_t> ParseNumber(std::string_view);
template std::optional<int32_t> ParseNumber(std::string_view);
template std::optional<int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int length = 1;
        while (length < 4 && character >= kFirstOfLength[length + 1]) ++length;
        // The cast below keeps the low byte: for length 3, 0xff00 >> 3 is 0x1fe0, so 0xE0. U+3042
        // becomes E3 81 82.
        const unsigned leadBits = length == 1 ? 0 : 0xff00 >> length;
        text += static_cast<char>(leadBits | character >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
    }
    return text;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    while (!text.empty()) units += Utf16Units(TakeCharacter(text));
    return units;
}

std::string CutToUtf16Length(std::string_view text, int units) {
    for (std::string_view rest = text; !rest.empty();) {
        // Measured before the character is taken, so the cut falls in front of one that does not
        // fit: "a" and an emoji cut to 2 units give "a". Malformed bytes are copied as they are.
        const size_t kept = text.size() - rest.size();
        units -= Utf16Units(TakeCharacter(rest));
        if (units < 0) return std::string(text.substr(0, kept));
    }
    return std::string(text);
}

std::string Printable(std::string_view text, int units) {
    std::string kept;
    while (!text.empty() && units > 0) {
        char32_t character = TakeCharacter(text);
        if (character == '\t') character = ' ';
        // Dropped characters use up no units. The tab has to be replaced before this test, which
        // would drop it.
        if ((character < 0x20 && character != '\n') || (character >= 0x7f && character < 0xa0)) continue;
        units -= Utf16Units(character);
        if (units < 0) break;
        kept += EncodeUtf8({&character, 1});
    }
    return kept;
}

int ShiftJisByteCount(std::string_view text) {
    int bytes = 0;
    while (!text.empty()) bytes += ShiftJisBytes(TakeCharacter(text));
    return bytes;
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool isLetterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (isLetterOrDigit || Contains("-._~", {&c, 1})) {
            escaped += c;
        } else {
            // Works byte by byte, so U+3042 becomes %E3%81%82. The cast keeps bytes from 0x80 up
            // from being formatted as negative numbers.
            escaped += fmt::format("%{:02X}", static_cast<uint8_t>(c));
        }
    }
    return escaped;
}

}  // namespace fluffin::Strings
