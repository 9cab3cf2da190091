#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "texts/TextKey.h"

namespace fluffin {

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
