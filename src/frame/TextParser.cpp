/*
 * Splits a table's text into rows at line feeds and each row into columns at commas, then converts
 * the columns one at a time. LoadAndParseData fetches the text and hands it to the table, which
 * builds a TextAssist over it and draws a LineAccesser per row. Both keep a cursor that moves
 * forward as they are read, so the order of the calls must match the order of the rows and
 * columns. Anything that cannot be read throws a Fault with an English and a Japanese message. The
 * Fault does not name its row; the caller finds it through RowNumber and RowText.
 */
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
    if (!number) {
        throw TextParser::Fault(fmt::format("the column \"{}\" is not a number of the expected kind", column),
                                fmt::format("欄「{}」が求められる数になっていません", column));
    }
    return *number;
}

bool isBlank(std::string_view row) {
    return Strings::Trim(row).empty();
}

}  // namespace

std::string TextParser::LineAccesser::ReadColumnString() {
    // The cursor moves even if the caller's conversion then fails, so a column cannot be tried
    // again as another type.
    if (m_CurrentColumn >= m_Line.size()) throw Fault("the row has too few columns", "行の欄が足りません");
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
    // The letters go through unsigned char because std::tolower is undefined for negative values,
    // which the bytes of Japanese text can be where char is signed.
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (word != "true" && word != "false") {
        throw Fault(fmt::format("the column \"{}\" is neither true nor false", word),
                    fmt::format("欄「{}」が true でも false でもありません", word));
    }
    return word == "true";
}

int TextParser::LineAccesser::ReadColumnCount() {
    const int count = ReadColumnInt32();
    if (count < 0)
        throw Fault(fmt::format("the count {} is below 0", count), fmt::format("数 {} が 0 未満です", count));
    return count;
}

void TextParser::LineAccesser::ExpectCountedEnd(int counted) const {
    // Looks at the next column without consuming it. With a count of 2, the row "2,5,6,7" throws
    // at the 7, while "2,5,6,note" passes. Parsing as double lets a fraction count as a number
    // too.
    if (m_CurrentColumn >= m_Line.size() || !Strings::ParseNumber<double>(m_Line[m_CurrentColumn])) return;
    throw Fault(fmt::format("the row counts {}, but the column after those, \"{}\", is a number too", counted,
                            m_Line[m_CurrentColumn]),
                fmt::format("行の数は {} ですが、その後の欄「{}」も数です", counted, m_Line[m_CurrentColumn]));
}

TextParser::TextAssist::TextAssist(std::string_view text) : m_Source(Strings::Split(text, '\n')) {}

std::optional<TextParser::LineAccesser> TextParser::TextAssist::ReadLine() {
    // Unlike ReadRequiredLine, this leaves the cursor alone at the end and hands out a blank row
    // like any other.
    if (m_CurrentRow >= m_Source.size()) {
        Log::Line("Index out of range: the table has no more rows");
        return std::nullopt;
    }
    return LineAccesser(Strings::Split(m_Source[m_CurrentRow++], ','));
}

TextParser::LineAccesser TextParser::TextAssist::ReadRequiredLine() {
    // The row is counted even where the text has ended, so that the fault names it.
    ++m_CurrentRow;
    if (m_CurrentRow > m_Source.size() || isBlank(m_Source[m_CurrentRow - 1]))
        throw Fault("the table ends too soon: a row is needed here", "表が早く終わっています。ここに行が要ります");
    return LineAccesser(Strings::Split(m_Source[m_CurrentRow - 1], ','));
}

void TextParser::TextAssist::ExpectEnd() {
    // Relies on m_CurrentRow being no greater than the number of rows, which no longer holds once
    // ReadRequiredLine has failed past the end.
    const auto row = std::find_if_not(m_Source.begin() + static_cast<std::ptrdiff_t>(m_CurrentRow), m_Source.end(),
                                      [](const std::string& text) { return isBlank(text); });
    if (row == m_Source.end()) return;
    // Points RowNumber and RowText at the offending row. If 3 rows were read, index 3 is blank and
    // index 4 has text, this becomes 5.
    m_CurrentRow = static_cast<std::size_t>(row - m_Source.begin()) + 1;
    throw Fault("the row lies past the end of the table: a count is too low, or nothing reads the row",
                "この行は表の終わりより後にあります（数が少ないか、読まれない行です）");
}

void TextParser::LoadAndParseData(std::string_view path, IParseAble& table) {
    const std::string name = fmt::format("{}.txt", path);
    // Refused before it is read, as a damaged file: the largest table is some 15 kB.
    const std::optional<std::filesystem::path> file = Resources::Find(name);
    std::error_code unknown;
    // On failure file_size returns the largest value and sets the error code, so the size test
    // alone would refuse the file. The code must be checked after the call, and a file of unknown
    // size goes on to be read.
    if (file && std::filesystem::file_size(*file, unknown) > kMostTableBytes && !unknown) {
        Log::Warning(fmt::format("{} is too large for a table", path));
        return table.Parse("");
    }
    const std::optional<std::string> text = Resources::Read(name);
    if (!text) Log::Warning(fmt::format("NOT_FOUND {}", path));
    table.Parse(text.value_or(""));
}

}  // namespace fluffin
