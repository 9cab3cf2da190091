#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace fluffin {

/// The keys themselves are in texts/TextKey.h, which only the files that name one include, so that a new key rebuilds
/// only those.
enum TextKey : std::uint16_t;

/// A token such as "[NUM]" and what to put in its place.
struct Placeholder {
    Placeholder(std::string_view token, std::string value) : m_Token(token), m_Value(std::move(value)) {}
    Placeholder(std::string_view token, int value) : m_Token(token), m_Value(std::to_string(value)) {}

    std::string_view m_Token;
    std::string m_Value;
};

/// The text of a key in the player's language: `Text(TID_COMMON_004)`.
const std::string& Text(TextKey key);
/// The same with its placeholders filled in order: `Text(TID_GACHA_003, {{"[NUM]", price}})`.
std::string Text(TextKey key, std::initializer_list<Placeholder> placeholders);

}  // namespace fluffin
