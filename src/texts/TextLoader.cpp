/*
 * Fills two tables, one per language and both indexed by key, from the text files when
 * `GetInstance` is first called. The constructor accepts the files only if together they give
 * every key one pair of texts, then settles which table is the main one. `FindKey` turns spelled
 * names into keys, both for the files and for the lookup handed to `TextSprite`.
 */
#include "texts/TextLoader.h"

#include <fmt/format.h>

#include <bitset>
#include <stdexcept>
#include <unordered_map>

#include "platform/Host.h"
#include "texts/TextKey.h"
#include "texts/TextRecord.h"

namespace fluffin {
namespace {

constexpr std::array kFiles = {"Texts/Common", "Texts/Guides", "Texts/Home", "Texts/MiniGames", "Texts/Pet"};
constexpr int kEnglishColumn = 0;
constexpr int kJapaneseColumn = 1;

// A name's position in `kTextKeyNames` is its key's value, so both must keep the same order. The
// map holds views into that string, not copies.
std::unordered_map<std::string_view, TextKey> IndexKeyNames() {
    constexpr std::string_view kSeparators = ", ";
    std::unordered_map<std::string_view, TextKey> keys;
    std::size_t start = 0;
    for (int key = 0; key < kTextKeyCount; ++key) {
        const std::size_t end = kTextKeyNames.find_first_of(kSeparators, start);
        // After the last name `end` is npos, and `substr` cuts the excess length down to the rest
        // of the string.
        keys.emplace(kTextKeyNames.substr(start, end - start), static_cast<TextKey>(key));
        start = kTextKeyNames.find_first_not_of(kSeparators, end);
    }
    return keys;
}

std::string TextForTemplate(std::string_view name) {
    const std::optional<TextKey> key = TextLoader::FindKey(name);
    if (!key) throw std::runtime_error(fmt::format("there is no text key {}", name));
    return TextLoader::GetInstance()[*key];
}

[[maybe_unused]] const bool kIsLookupSet = (TextSprite::SetKeyLookup(TextForTemplate), true);

}  // namespace

TextLoader::TextLoader() {
    std::bitset<kTextKeyCount> isRead;
    for (const char* file : kFiles) {
        for (TextRecord& record : TextRecord::Load(file)) {
            const std::optional<TextKey> key = FindKey(record.m_Name);
            if (!key || isRead[*key] || record.m_Texts.size() != 2) {
                throw std::runtime_error(
                    fmt::format("{}: {} must be a known key, given once, with two texts", file, record.m_Name));
            }
            // The set spans all files, so a key repeated in another file is refused too.
            isRead.set(*key);
            m_Texter[*key] = std::move(record.m_Texts[kEnglishColumn]);
            m_TexterReverse[*key] = std::move(record.m_Texts[kJapaneseColumn]);
        }
    }
    if (!isRead.all()) throw std::runtime_error(fmt::format("Texts: {} keys have no text", (~isRead).count()));
    // Without a callback the main table stays English.
    if (m_isLanguageJP && m_isLanguageJP()) m_Texter.swap(m_TexterReverse);
}

const TextLoaderBase& TextLoader::GetInstance(bool isReverse) {
    // If the constructor throws, the next call tries to load again.
    static const TextLoader loader;
    return isReverse ? loader.m_TexterReverse : loader.m_Texter;
}

std::optional<TextKey> TextLoader::FindKey(std::string_view name) {
    static const auto keys = IndexKeyNames();
    const auto found = keys.find(name);
    if (found == keys.end()) return std::nullopt;
    return found->second;
}

}  // namespace fluffin
