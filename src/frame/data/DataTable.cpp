/*
 * Runs a table's own Read over the text and turns any failure into a message that says where it
 * happened. LoadFrom finds the resource and has it parsed; Parse adds the row to an error, and
 * LoadFrom then adds the file.
 */
#include "frame/data/DataTable.h"

#include <fmt/format.h>

#include "platform/core/Resources.h"
#include "platform/core/StartError.h"
#include "platform/core/Strings.h"

namespace fluffin {
namespace {

/// Enough of a row to find it by eye.
constexpr int kShownRowUnits = 60;

}  // namespace

void DataTable::Parse(std::string_view text) {
    Lines lines(text);
    try {
        Read(lines);
        lines.ExpectEnd();
    } catch (const std::exception& error) {
        // Other exceptions, such as one from a container, carry no Japanese text, so their own
        // message serves in both languages.
        const auto* fault = dynamic_cast<const TextParser::Fault*>(&error);
        const std::string row = Strings::Printable(lines.RowText(), kShownRowUnits);
        throw TextParser::Fault(fmt::format("row {}, \"{}\": {}", lines.RowNumber(), row, error.what()),
                                fmt::format("{} 行目「{}」：{}", lines.RowNumber(), row,
                                            fault ? fault->Japanese() : std::string(error.what())));
    }
}

void DataTable::LoadFrom(std::string_view path) {
    const std::string name = fmt::format("{}.txt", path);
    const std::optional<std::filesystem::path> file = Resources::Find(name);
    // Checked here because LoadAndParseData would parse a missing file as empty, and the error
    // would then blame a row.
    if (!file) {
        throw StartError(fmt::format("The table {} is missing: the game is not installed whole.", name),
                         fmt::format("表 {} がありません。ゲームのインストールが欠けています。", name));
    }
    try {
        TextParser::LoadAndParseData(path, *this);
    } catch (const std::exception& error) {
        const auto* fault = dynamic_cast<const TextParser::Fault*>(&error);
        throw StartError(fmt::format("The table {} cannot be read at {}.", file->string(), error.what()),
                         fmt::format("表 {} を読めません。{}。", file->string(),
                                     fault ? fault->Japanese() : std::string(error.what())));
    }
}

}  // namespace fluffin
