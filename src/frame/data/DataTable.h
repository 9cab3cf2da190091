#pragma once

#include <string_view>

#include "frame/TextParser.h"

namespace fluffin {

/// A table of the master data.
class DataTable : public TextParser::IParseAble {
public:
    void Parse(std::string_view text) final;
    /// Fills the table from a resource. A fault is thrown with the resource's path.
    void LoadFrom(std::string_view path);

protected:
    using Lines = TextParser::TextAssist;
    using Line = TextParser::LineAccesser;

    /// Throws when the table has ended.
    static Line NextLine(Lines& lines) { return lines.ReadRequiredLine(); }
    /// Reads the next line as the number of rows that follow it.
    static int ReadCount(Lines& lines) { return NextLine(lines).ReadColumnInt32(); }

private:
    virtual void Read(Lines& lines) = 0;
};

}  // namespace fluffin
