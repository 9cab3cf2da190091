#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fluffin {

class Driver;

/// A quoted word keeps its opening quote, to tell it from a bare one.
using Words = std::vector<std::string>;

struct ScriptLine {
    /// "FILE:LINE".
    std::string place;
    Words words;
};

/// Gives a script's commands one by one, with `include` resolved. Throws `DriverError` for a line it cannot read.
class ScriptReader {
public:
    /// Lines in memory, whose includes start from the working folder.
    explicit ScriptReader(const std::string& lines);
    /// An empty path is standard input.
    static ScriptReader FromFile(const std::filesystem::path& file);

    std::optional<ScriptLine> Next();

private:
    struct Source {
        std::shared_ptr<std::istream> stream;
        std::string name;
        std::filesystem::path folder;
        int line = 0;
    };

    ScriptReader() = default;
    void Open(const std::filesystem::path& file);

    std::vector<Source> m_Sources;
};

/// Runs one command, and gives what it prints.
std::string RunCommand(Driver& driver, const Words& words);

/// "+90" or "-90", as `clock` and `restart` take it.
double ReadSeconds(const std::string& word);

}  // namespace fluffin
