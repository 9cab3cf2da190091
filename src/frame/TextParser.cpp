#include "frame/TextParser.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Strings.h"

namespace fluffin {
namespace {

template <class Number>
Number ReadNumber(const std::string& column) {
    const std::optional<Number> number = Strings::ParseNumber<Number>(column);
    if (!number)
        throw std::runtime_error(fmt::format("The column \"{}\" is not a number of the expected kind", column));
    return *number;
}

}  // namespace

std::string TextParser::LineAccesser::ReadColumnString() {
    if (m_CurrentColumn >= m_Line.size()) {
        throw std::runtime_error(fmt::format("The row \"{}\" has too few columns", fmt::join(m_Line, ",")));
    }
    return m_Line[m_CurrentColumn++];
}

std::uint8_t TextParser::LineAccesser::ReadColumnInt8() {
    return ReadNumber<std::uint8_t>(ReadColumnString());
}

std::int16_t TextParser::LineAccesser::ReadColumnInt16() {
    return ReadNumber<std::int16_t>(ReadColumnString());
}

std::int32_t TextParser::LineAccesser::ReadColumnInt32() {
    return ReadNumber<std::int32_t>(ReadColumnString());
}

std::int64_t TextParser::LineAccesser::ReadColumnInt64() {
    return ReadNumber<std::int64_t>(ReadColumnString());
}

float TextParser::LineAccesser::ReadColumnFloat32() {
    return ReadNumber<float>(ReadColumnString());
}

double TextParser::LineAccesser::ReadColumnFloat64() {
    return ReadNumber<double>(ReadColumnString());
}

bool TextParser::LineAccesser::ReadColumnBoolean() {
    std::string word(Strings::Trim(ReadColumnString()));
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (word != "true" && word != "false") {
        throw std::runtime_error(fmt::format("The column \"{}\" is neither true nor false", word));
    }
    return word == "true";
}

TextParser::TextAssist::TextAssist(std::string_view text) : m_Source(Strings::Split(text, '\n')) {}

std::optional<TextParser::LineAccesser> TextParser::TextAssist::ReadLine() {
    if (m_CurrentRow >= m_Source.size()) {
        Log::Line("Index out of range: the table has no more rows");
        return std::nullopt;
    }
    return LineAccesser(Strings::Split(m_Source[m_CurrentRow++], ','));
}

TextParser::LineAccesser TextParser::TextAssist::ReadRequiredLine() {
    std::optional<LineAccesser> line = ReadLine();
    if (!line) throw std::runtime_error(fmt::format("the table ends before its row {}", m_CurrentRow + 1));
    return std::move(*line);
}

void TextParser::LoadAndParseData(std::string_view path, IParseAble& table) {
    const std::string name = fmt::format("{}.txt", path);
    // Refused before it is read, as a damaged file: the largest table is some 15 kB.
    const std::optional<std::filesystem::path> file = Resources::Find(name);
    std::error_code unknown;
    if (file && std::filesystem::file_size(*file, unknown) > kMostTableBytes && !unknown) {
        Log::Warning(fmt::format("{} is too large for a table", path));
        return table.Parse("");
    }
    const std::optional<std::string> text = Resources::Read(name);
    if (!text) Log::Warning(fmt::format("NOT_FOUND {}", path));
    table.Parse(text.value_or(""));
}

}  // namespace fluffin
