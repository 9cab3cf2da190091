#pragma once

#include <functional>
#include <span>
#include <string_view>

/// The user's language, as the desktop's programs read it from the environment.
namespace fluffin::Locale {

/// Reads a variable of the environment; null when it is unset.
using Environment = std::function<const char*(const char*)>;

/// The first of `offered` (such as "en", "ja") that the user asks for. The locale is the first of LC_ALL, LC_MESSAGES
/// and LANG that is set; under any other locale than C, the list in LANGUAGE ("fr:ja_JP") comes before it. As with
/// gettext, only the locale is read when LANGUAGE is empty, and a list that offers nothing leaves the first language.
std::string_view Preferred(std::span<const std::string_view> offered, const Environment& environment = std::getenv);

bool isSystemJapanese();

}  // namespace fluffin::Locale
