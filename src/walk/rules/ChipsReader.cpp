/*
 * Turns a text table into one flat list of numbers: a temporary reader is handed to the parser,
 * gathers the fields row after row, and gives back a copy of its list.
 */
#include "walk/rules/ChipsReader.h"

#include <stdexcept>

#include "frame/consts/Maze.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace fluffin {

std::vector<int> ChipsReader::TextRead(std::string_view path) {
    ChipsReader reader;
    TextParser::LoadAndParseData(path, reader);
    return reader.m_Numbers;
}

void ChipsReader::Parse(std::string_view text) {
    TextParser::TextAssist lines(text);
    const int rows = lines.ReadRequiredLine().ReadColumnInt32();
    for (int row = 0; row < rows; ++row) {
        // Read outside the try, so an exception about a missing line is not caught here.
        TextParser::LineAccesser line = lines.ReadRequiredLine();
        for (int column = 0; column < Consts::MAP_WALL_WIDTH; ++column) {
            try {
                m_Numbers.push_back(line.ReadColumnInt32());
            } catch (const std::runtime_error&) {
                Log::Line("i = {} j = {}", row, column);
            }
        }
    }
}

}  // namespace fluffin
