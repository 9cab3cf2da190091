#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

/// The debug log. Lines go to standard error when the game runs with --verbose; warnings and faults always do.
namespace fluffin::Log {

void Line(std::string_view text);
void Warning(std::string_view text);

template <class First, class... Rest>
void Line(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Line(fmt::format(format, first, rest...));
}

/// Reports a mistake in the game's own code or data. Play goes on, but the driver and the tests fail.
void Fault(std::string_view text);
/// The faults reported since the last call.
std::vector<std::string> TakeFaults();

/// The latest lines of every kind, oldest first.
std::vector<std::string> Recent();
void SetVerbose(bool isVerbose);

}  // namespace fluffin::Log
