#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "texts/TextKey.h"

namespace fluffin {

/// The text of every key in one language.
using TextLoaderBase = std::array<std::string, kTextKeyCount>;

/// Reads resources/Texts/ at the first request and chooses the language for the rest of the run.
/// Screens go through `Text` of texts/Text.h.
class TextLoader {
public:
    /// The table of the device's language or, if `isReverse`, of the other one.
    static const TextLoaderBase& GetInstance(bool isReverse = false);

    /// The key that is spelled `name`.
    static std::optional<TextKey> FindKey(std::string_view name);

    /// Whether the run is in Japanese, asked once at the first request. The game sets it before it starts.
    static inline bool (*m_isLanguageJP)() = nullptr;

private:
    TextLoader();

    TextLoaderBase m_Texter;
    TextLoaderBase m_TexterReverse;
};

}  // namespace fluffin
