#pragma once

#include <string_view>
#include <vector>

#include "frame/TextParser.h"

namespace fluffin {

/// Reads a list of walls from a table: the number of rows, and then eight numbers a row. The walk carves its own.
class ChipsReader : public TextParser::IParseAble {
public:
    static std::vector<int> TextRead(std::string_view path);

    /// A field that is no number is logged and left out.
    void Parse(std::string_view text) override;

    std::vector<int> m_Numbers;
};

}  // namespace fluffin
