#pragma once

#include <string>
#include <vector>

#include "frame/TextParser.h"

namespace fluffin {

/// Remarks of two lines, from a comma-separated table whose first row holds the number of the others.
class TextBody : public TextParser::IParseAble {
public:
    void Parse(std::string_view text) override;

    /// Line 0 or 1 of a row, or of any row; `kNoText` where there is none.
    const std::string& GetIndexText(int atDay, int index) const;
    const std::string& GetRandomText(int index) const;

private:
    std::vector<std::string> m_Texts;
    std::vector<std::string> m_SecondTexts;
};

}  // namespace fluffin
