/*
 * Reads a table of two-column rows into two parallel lists and returns entries by row, or from a
 * random row.
 */
#include "talk/TextBody.h"

#include "platform/core/Random.h"
#include "talk/TalkTable.h"

namespace fluffin {

void TextBody::Parse(std::string_view text) {
    m_Texts.clear();
    m_SecondTexts.clear();
    TextParser::TextAssist rows(text);
    // The first line gives the number of rows that follow. Clearing the lists beforehand makes a
    // new parse replace the old content.
    for (int left = rows.ReadRequiredLine().ReadColumnInt32(); left > 0; --left) {
        TextParser::LineAccesser row = rows.ReadRequiredLine();
        m_Texts.push_back(row.ReadColumnString());
        m_SecondTexts.push_back(row.ReadColumnString());
    }
}

const std::string& TextBody::GetIndexText(int atDay, int index) const {
    // Index 0 means the first column, any other index the second.
    const std::vector<std::string>& lines = index == 0 ? m_Texts : m_SecondTexts;
    return atDay >= 0 && atDay < std::ssize(lines) ? lines[atDay] : kNoText;
}

const std::string& TextBody::GetRandomText(int index) const {
    // With no rows, whatever index is drawn lies outside the list, so the result is `kNoText`.
    return GetIndexText(Random::Range(0, static_cast<int>(m_Texts.size())), index);
}

}  // namespace fluffin
