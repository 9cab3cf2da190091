#include "drive/Script.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "drive/Driver.h"

namespace fluffin {
namespace {

constexpr size_t kDeepestInclude = 16;

Words SplitWords(std::string_view line) {
    Words words;
    for (size_t at = line.find_first_not_of(" \t\r"); at < line.size() && line[at] != '#';
         at = line.find_first_not_of(" \t\r", at)) {
        if (line[at] != '"') {
            const size_t end = line.find_first_of(" \t\r", at);
            words.emplace_back(line.substr(at, end - at));
            at = end;
            continue;
        }
        std::string& word = words.emplace_back("\"");
        for (++at; at < line.size() && line[at] != '"'; ++at) {
            const bool isEscaped = line[at] == '\\';
            if (isEscaped) ++at;
            if (at < line.size()) word += isEscaped && line[at] == 'n' ? '\n' : line[at];
        }
        if (at++ >= line.size()) throw DriverError("a quote is not closed");
    }
    return words;
}

}  // namespace

ScriptReader::ScriptReader(const std::string& lines)
    : m_Sources{{std::make_shared<std::istringstream>(lines), "script", std::filesystem::current_path()}} {}

ScriptReader ScriptReader::FromFile(const std::filesystem::path& file) {
    ScriptReader reader;
    if (file.empty()) {
        reader.m_Sources.push_back({std::make_shared<std::istream>(std::cin.rdbuf()), "stdin"});
    } else {
        reader.Open(file);
    }
    return reader;
}

void ScriptReader::Open(const std::filesystem::path& file) {
    const auto stream = std::make_shared<std::ifstream>(file);
    if (!*stream || std::filesystem::is_directory(file))
        throw DriverError(fmt::format("cannot read {}", file.string()));
    if (m_Sources.size() > kDeepestInclude) throw DriverError(fmt::format("{} includes itself", file.string()));
    m_Sources.push_back({stream, file.string(), file.parent_path()});
}

std::optional<ScriptLine> ScriptReader::Next() {
    while (!m_Sources.empty()) {
        Source& source = m_Sources.back();
        std::string text;
        if (!std::getline(*source.stream, text)) {
            m_Sources.pop_back();
            continue;
        }
        const std::string place = fmt::format("{}:{}", source.name, ++source.line);
        try {
            const Words words = SplitWords(text);
            if (words.empty()) continue;
            if (words[0] != "include") return ScriptLine{place, words};
            if (words.size() != 2) throw DriverError("include takes one file");
            Open(source.folder / words[1].substr(words[1].starts_with('"')));
        } catch (const DriverError& error) {
            throw DriverError(fmt::format("{}: {}", place, error.what()));
        }
    }
    return std::nullopt;
}

}  // namespace fluffin
