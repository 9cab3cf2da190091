#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fluffin {

/// One entry of a text file: a bare name followed by texts in double quotes, on as many lines as it likes.
/// In a text, \n is a line break and \" a quote. Outside of one, # starts a comment.
struct TextRecord {
    /// Throws, naming the line, when `source` is malformed.
    static std::vector<TextRecord> Parse(std::string_view source);
    /// Reads the resource at `path`. Throws, naming the path, when it is missing or malformed.
    static std::vector<TextRecord> Load(const std::string& path);

    std::string m_Name;
    std::vector<std::string> m_Texts;
};

}  // namespace fluffin
