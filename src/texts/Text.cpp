/*
 * Looks a key up in the current language's table; placeholders are filled into a copy one after
 * another, so later tokens also match inside earlier values.
 */
#include "texts/Text.h"

#include "platform/core/Strings.h"
#include "texts/TextLoader.h"

namespace fluffin {

const std::string& Text(TextKey key) {
    return TextLoader::GetInstance().at(key);
}

std::string Text(TextKey key, std::initializer_list<Placeholder> placeholders) {
    std::string text = Text(key);
    for (const Placeholder& placeholder : placeholders) {
        text = Strings::ReplaceAll(text, placeholder.m_Token, placeholder.m_Value);
    }
    return text;
}

}  // namespace fluffin
