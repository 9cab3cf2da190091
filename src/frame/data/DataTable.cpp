#include "frame/data/DataTable.h"

#include <fmt/format.h>

namespace fluffin {

void DataTable::Parse(std::string_view text) {
    Lines lines(text);
    Read(lines);
}

void DataTable::LoadFrom(std::string_view path) {
    try {
        TextParser::LoadAndParseData(path, *this);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("The table {} cannot be loaded: {}", path, error.what()));
    }
}

}  // namespace fluffin
