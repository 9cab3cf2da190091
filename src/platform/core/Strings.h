#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8 throughout. Nothing here depends on the locale.
namespace fluffin::Strings {

/// Keeps empty fields, so there is always one more field than separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
/// Without the ASCII white space at either end.
std::string_view Trim(std::string_view text);

/// A decimal number with an optional sign and white space around it; a float may also have a point and an exponent.
/// None for anything else, out of range or not finite. Made for the 8-bit unsigned, the 16-, 32- and 64-bit signed
/// integers, `float` and `double`.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Each malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// The length in UTF-16 units, in which the game's limits on names are counted: an emoji takes two.
int Utf16Length(std::string_view text);
/// The longest start of the text that takes at most `units` UTF-16 units. No character is split.
std::string CutToUtf16Length(std::string_view text, int units);

/// A text from outside as a label may show it: without control characters but line breaks (a tab becomes a space),
/// each malformed byte U+FFFD, and cut to at most `units` UTF-16 units, no character split.
std::string Printable(std::string_view text, int units);

/// The length in Shift_JIS: 1 for a half-width character, 2 for a full-width one, 1 for each unit that it lacks.
int ShiftJisByteCount(std::string_view text);

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace fluffin::Strings
