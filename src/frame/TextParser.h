#pragma once

#include <cstdint>
#include <optional>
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

    /// One row, read from left to right. A column that is missing or does not convert throws `std::runtime_error`.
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
        /// The next row of a table that must have one; throws `std::runtime_error` where it ends too soon.
        LineAccesser ReadRequiredLine();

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
