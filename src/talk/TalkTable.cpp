/*
 * Stores lines in one flat list per language and finds them by row and line. Loading writes rows
 * into the built-in lists, while reads go through `m_Text`, which picks the list in use.
 */
#include "talk/TalkTable.h"

#include <algorithm>
#include <stdexcept>

#include "frame/ConvenienceVliable.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace fluffin {

const TalkTable::Lines& TalkTable::m_Text() const {
    // A download takes precedence over both languages.
    if (_dlText) return *_dlText;
    return isLanguageJP() ? m_JPText : m_ENText;
}

int TalkTable::GetRowCount() const {
    // The division drops an incomplete row: 8 entries at 3 per row make 2 rows.
    return static_cast<int>(m_Text().size()) / m_LinesPerRow;
}

const std::string& TalkTable::GetLine(int row, int line) const {
    if (row < 0 || row >= GetRowCount() || line < 0 || line >= m_LinesPerRow) return kNoText;
    return m_Text()[row * m_LinesPerRow + line];
}

void TalkTable::SetRow(bool isJapanese, int row, const Lines& lines) {
    if (row < 0 || std::ssize(lines) > m_LinesPerRow) throw std::runtime_error("the row does not fit its table");
    Reserve(row + 1);
    // A shorter row leaves its remaining slots as they were, which is `kNoText` in a new row.
    std::ranges::copy(lines, (isJapanese ? m_JPText : m_ENText).begin() + row * m_LinesPerRow);
}

void TalkTable::DebugOutPutText() const {
    std::string dump;
    int index = 0;
    for (const std::string& entry : m_Text()) {
        if (index++ % m_LinesPerRow == 0) dump += '\n';
        dump += entry + ", ";
    }
    Log::Line(dump);
}

void TalkTable::Reserve(int rows) {
    // Never shrinks. The Japanese size stands for both lists, because they are resized only here
    // and together.
    const auto size = std::max<std::size_t>(m_JPText.size(), rows * m_LinesPerRow);
    m_JPText.resize(size, kNoText);
    m_ENText.resize(size, kNoText);
}

int TalkTable::DrawRow() const {
    return Random::Range(0, GetRowCount());
}

}  // namespace fluffin
