#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fluffin {

/// Reads the comma-separated tables among the resources. There is no quoting, and nothing is trimmed.
class TextParser {
public:
    /// A table that fills itself from a text.
    class IParseAble {
    public:
        virtual ~IParseAble() = default;
        virtual void Parse(std::string_view text) = 0;
    };

    /// Why a row cannot be read, in both languages, since a faulty table stops the start. `what` is the English.
    class Fault : public std::runtime_error {
    public:
        Fault(const std::string& english, std::string japanese)
            : std::runtime_error(english), m_Japanese(std::move(japanese)) {}

        const std::string& Japanese() const { return m_Japanese; }

    private:
        std::string m_Japanese;
    };

    /// One row, read from left to right. A column that is missing or does not convert throws a `Fault`.
    class LineAccesser {
    public:
        explicit LineAccesser(std::vector<std::string> columns) : m_Line(std::move(columns)) {}

        std::string ReadColumnString();
        std::uint8_t ReadColumnInt8();
        std::int16_t ReadColumnInt16();
        std::int32_t ReadColumnInt32();
        std::int64_t ReadColumnInt64();
        float ReadColumnFloat32();
        double ReadColumnFloat64();
        bool ReadColumnBoolean();
        int ColumnCount() const { return static_cast<int>(m_Line.size()); }

        /// A count of what follows in the row or the table, which is never negative.
        int ReadColumnCount();
        /// Where a row's own count of `counted` things says that they end: throws if the next column is a number
        /// too, which the count would leave out. A row may go on with notes, which are no numbers.
        void ExpectCountedEnd(int counted) const;

    private:
        std::size_t m_CurrentColumn = 0;
        std::vector<std::string> m_Line;
    };

    /// The rows of one text. By custom the first holds the number of those that follow.
    class TextAssist {
    public:
        explicit TextAssist(std::string_view text);

        /// The next row, or none after the last.
        std::optional<LineAccesser> ReadLine();
        /// The next row of a table that must have one; throws a `Fault` where the table ends, or is blank, too soon.
        LineAccesser ReadRequiredLine();
        /// Throws a `Fault`, at the first of them, where rows that are not blank follow those read.
        void ExpectEnd();

        /// The row handed out last, counted from 1 as an editor counts lines; 0 before the first.
        int RowNumber() const { return static_cast<int>(m_CurrentRow); }
        std::string_view RowText() const {
            if (m_CurrentRow == 0 || m_CurrentRow > m_Source.size()) return {};
            return m_Source[m_CurrentRow - 1];
        }

    private:
        std::size_t m_CurrentRow = 0;
        std::vector<std::string> m_Source;
    };

    static constexpr uintmax_t kMostTableBytes = 1 << 20;

    /// Hands the text at a resource path to the table; a missing one, or one over `kMostTableBytes`, is logged and
    /// parsed as empty.
    static void LoadAndParseData(std::string_view path, IParseAble& table);
};

}  // namespace fluffin
