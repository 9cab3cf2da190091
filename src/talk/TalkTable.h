#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fluffin {

/// Marks an empty slot of a talk table.
inline const std::string kNoText = "NoText";

inline bool isPresent(std::string_view line) {
    return !line.empty() && line != kNoText;
}

/// Rows of a fixed number of the pet's lines, in both languages. A download replaces both for the rest of the run.
class TalkTable {
public:
    using Lines = std::vector<std::string>;

    explicit TalkTable(int linesPerRow) : m_LinesPerRow(linesPerRow) {}

    /// The entries in use, row after row.
    const Lines& m_Text() const;
    /// Whole rows only: what a download has beyond the last one is never read.
    int GetRowCount() const;
    /// `kNoText` outside the table.
    const std::string& GetLine(int row, int line) const;

    void SetDownloadText(Lines texts) { _dlText = std::move(texts); }
    /// Writes a built-in row, growing the table with empty slots as needed.
    void SetRow(bool isJapanese, int row, const Lines& lines);
    void DebugOutPutText() const;

protected:
    /// Grows both built-in tables to at least `rows` rows.
    void Reserve(int rows);
    /// Any row with equal chance; 0 for a table that has none.
    int DrawRow() const;

    Lines m_JPText;
    Lines m_ENText;

private:
    int m_LinesPerRow;
    std::optional<Lines> _dlText;
};

}  // namespace fluffin
