/*
 * Turns the source of a text file into records. `Parse` asks the scanner for one token after
 * another: a bare name opens a record, and each quoted text joins the record opened last. `Load`
 * wraps this with reading the resource and puts the path in front of any error.
 */
#include "texts/TextRecord.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Resources.h"

namespace fluffin {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

class Scanner {
public:
    explicit Scanner(std::string_view source) : m_Source(source) {}

    /// Moves to the next name or text; false at the end.
    bool SkipToToken() {
        while (true) {
            m_At = m_Source.find_first_not_of(kBlanks, m_At);
            if (m_At == std::string_view::npos) return false;
            if (m_Source[m_At] != '#') return true;
            // A comment on the last line has no line break after it; npos then makes the next
            // search fail, which ends the scan.
            m_At = m_Source.find('\n', m_At);
        }
    }

    bool isAtText() const { return m_Source[m_At] == '"'; }

    // Only a blank ends a name, so a quote or # right behind it becomes part of the name.
    std::string TakeName() {
        const std::size_t start = m_At;
        m_At = m_Source.find_first_of(kBlanks, start);
        return std::string(m_Source.substr(start, m_At - start));
    }

    std::string TakeText() {
        std::string text;
        ++m_At;
        for (char c = TakeCharacter(); c != '"'; c = TakeCharacter()) {
            if (c == '\\') {
                // An escaped quote is added here without meeting the loop's test, which sees only
                // characters fresh from `TakeCharacter`. So `"a\"b"` gives a"b.
                const char escaped = TakeCharacter();
                c = escaped == 'n' ? '\n' : escaped;
            }
            text += c;
        }
        return text;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        const auto line = 1 + std::ranges::count(m_Source.substr(0, m_At), '\n');
        throw std::runtime_error(fmt::format("line {}: {}", line, problem));
    }

private:
    char TakeCharacter() {
        // The position stays on the line break, so `Fail` counts only the breaks before it and
        // names the line where the text began.
        if (m_At >= m_Source.size() || m_Source[m_At] == '\n') Fail("a text lacks its closing quote");
        return m_Source[m_At++];
    }

    std::string_view m_Source;
    std::size_t m_At = 0;
};

}  // namespace

std::vector<TextRecord> TextRecord::Parse(std::string_view source) {
    std::vector<TextRecord> records;
    Scanner scanner(source);
    while (scanner.SkipToToken()) {
        if (!scanner.isAtText()) {
            records.push_back({scanner.TakeName(), {}});
            continue;
        }
        // There must be a record before `back()` may be used.
        if (records.empty()) scanner.Fail("a text has no name");
        records.back().m_Texts.push_back(scanner.TakeText());
    }
    return records;
}

std::vector<TextRecord> TextRecord::Load(const std::string& path) {
    const std::optional<std::string> source = Resources::Read(path + ".txt");
    if (!source) throw std::runtime_error(fmt::format("{} is missing", path));
    try {
        return Parse(*source);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace fluffin
