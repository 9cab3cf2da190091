#pragma once

#include <string_view>

#include "frame/TextParser.h"

namespace fluffin {

/// A table of the master data. It is read whole or not at all: a row that is missing, does not convert, disagrees with
/// its own count or lies past the table's end is refused, with the row's number and text.
class DataTable : public TextParser::IParseAble {
public:
    /// Throws a `TextParser::Fault` that names the row.
    void Parse(std::string_view text) final;
    /// Fills the table from a resource. A fault throws a `StartError` with the file and the row, since the game cannot
    /// play on wrong numbers.
    void LoadFrom(std::string_view path);

protected:
    using Lines = TextParser::TextAssist;
    using Line = TextParser::LineAccesser;

    /// Throws when the table has ended.
    static Line NextLine(Lines& lines) { return lines.ReadRequiredLine(); }
    /// Reads the next line as the number of rows that follow it.
    static int ReadCount(Lines& lines) { return NextLine(lines).ReadColumnCount(); }

private:
    virtual void Read(Lines& lines) = 0;
};

}  // namespace fluffin
