/*
 * Cuts locale names down to their language and looks that up among the offered ones. The locale
 * decides first whether LANGUAGE counts at all. A search without a match ends at the first offered
 * language, so the list must not be empty.
 */
#include "platform/core/Locale.h"

#include <algorithm>
#include <array>

#include "platform/core/Strings.h"

namespace fluffin::Locale {
namespace {

/// "ja_JP.UTF-8@mod" speaks "ja".
std::string_view LanguageOf(std::string_view name) {
    // With none of these marks in the name, substr keeps all of it.
    return name.substr(0, name.find_first_of("_.@"));
}

bool isPlainC(std::string_view locale) {
    const std::string_view language = LanguageOf(locale);
    return language.empty() || language == "C" || language == "POSIX";
}

}  // namespace

std::string_view Preferred(std::span<const std::string_view> offered, const Environment& environment) {
    const auto find = [&](std::string_view name) {
        const auto found = std::ranges::find(offered, LanguageOf(name));
        // The view is of the caller's list, not of the name, so it outlives the split strings
        // below.
        return found == offered.end() ? std::string_view() : *found;
    };
    std::string_view locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(variable);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    if (isPlainC(locale)) return offered.front();

    const char* list = environment("LANGUAGE");
    if (!list || !*list) return find(locale).empty() ? offered.front() : find(locale);
    for (const std::string& name : Strings::Split(list, ':')) {
        // With "en" and "ja" offered, "fr:ja_JP" passes over fr and gives "ja".
        if (const std::string_view language = find(name); !language.empty()) return language;
    }
    return offered.front();
}

bool isSystemJapanese() {
    constexpr std::array<std::string_view, 2> kLanguages = {"en", "ja"};
    return Preferred(kLanguages) == "ja";
}

}  // namespace fluffin::Locale
