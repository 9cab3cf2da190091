#include "texts/Text.h"

#include "texts/TextLoader.h"

namespace fluffin {

const std::string& Text(TextKey key) {
    return TextLoader::GetInstance().at(key);
}

std::string Text(TextKey key, std::initializer_list<Placeholder> placeholders) {
    std::string text = Text(key);
    for (const Placeholder& placeholder : placeholders) {
        text = ReplaceAll(std::move(text), placeholder.m_Token, placeholder.m_Value);
    }
    return text;
}

std::string ReplaceAll(std::string text, std::string_view token, std::string_view value) {
    if (token.empty()) return text;
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
    return text;
}

}  // namespace fluffin
