/*
 * Reads the furniture series and pieces, and tells which are released by date. Read takes the
 * series names first, then the pieces, and sorts the pieces by series. After that an index is a
 * place in the sorted list, while m_ID keeps the piece's place in the file. Release checks use the
 * server's time when it is known, whereas seasons are fixed at load from the device's clock.
 */
#include "frame/data/FurnitureDate.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "frame/ConvenienceVliable.h"
#include "frame/TimeManager.h"
#include "frame/consts/BuildDate.h"
#include "platform/core/Math.h"
#include "platform/time/Clock.h"

namespace fluffin {
namespace {

/// A season's bound with month 0 lies this far back.
constexpr int kLongAgoYears = 10;

struct Day {
    int year;
    int month;
    int day;

    DateTime Start() const { return DateTime(year, month, day); }
    DateTime End() const { return DateTime(year, month, day, 23, 59, 59); }
};

Day ReadDay(TextParser::LineAccesser& line) {
    // Braces evaluate their items from left to right, so the columns are taken as year, month,
    // day. Arguments in an ordinary function call would have no such order.
    return {line.ReadColumnInt32(), line.ReadColumnInt32(), line.ReadColumnInt32()};
}

/// A day that comes round every year.
struct Anniversary {
    int month;
    int day;

    Day In(int year) const {
        // In a year without 29 February the day falls on the 28th, so that a valid date is built.
        const bool isMissingLeapDay = month == 2 && day == 29 && !std::chrono::year(year).is_leap();
        return {year, month, isMissingLeapDay ? 28 : day};
    }
};

void ReadSeason(TextParser::LineAccesser& line, FurnitureInfo& piece) {
    const Anniversary start{line.ReadColumnInt32(), line.ReadColumnInt32()};
    const Anniversary end{line.ReadColumnInt32(), line.ReadColumnInt32()};
    const DateTime now = Clock::Now();
    int startYear = now.Year();
    int endYear = now.Year();
    // The season runs over New Year, so one bound belongs to another year. For November to 10
    // January, a load on 5 January 2024 gives a start in 2023, and a load in March 2024 gives an
    // end in 2025.
    if (end.month != 0 && end.month < start.month) {
        const bool isSinceLastYear = now <= end.In(endYear).End();
        isSinceLastYear ? --startYear : ++endYear;
    }
    // In 2024 this is 1 January 2014. As a start it leaves the season open from long ago; as an
    // end it puts the season in the past.
    const DateTime longAgo(now.Year() - kLongAgoYears, 1, 1);
    piece.m_SeasonStartDate = start.month == 0 ? longAgo : start.In(startYear).Start();
    piece.m_SeasonEndDate = end.month == 0 ? longAgo : end.In(endYear).End();
}

}  // namespace

const std::string& FurnitureInfo::Name() const {
    return isLanguageJP() ? m_JPName : m_ENName;
}

std::string FurnitureInfo::i_OriginalTostring() const {
    // The order differs from the table's columns, with the English name first and the ID included,
    // so Read could not take this text back.
    return fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{}", m_ENName, m_JPName, m_ID, m_SortID, m_LayoutPoint,
                       m_SeriesNum, m_ModelPath, m_FirstOwnerFlag, m_Releasedate.ToString(), m_isSpecialRelease,
                       m_isSpecialReleaseStartdate.ToString(), m_isSpecialReleaseEnddate.ToString(),
                       m_SeasonStartDate.ToString(), m_SeasonEndDate.ToString());
}

FurnitureDate FurnitureDate::Load() {
    FurnitureDate table;
    table.LoadFrom("Common/Data/Furnitures");
    return table;
}

const std::vector<std::string>& FurnitureDate::SerieasNames() const {
    return isLanguageJP() ? m_SerieasNamesJP : m_SerieasNamesEN;
}

bool FurnitureDate::CheckPublicRelease(int index) const {
    const DateTime release = m_Furintures.at(index).m_Releasedate;
    if (TimeManager::isServerTimeGet()) return TimeManager::GetInstance().GetLagMixTime() >= release;
    // The comparison is strict: a piece dated 24 May 2020 counts as released, one dated 25 May
    // does not.
    return release < DateTime(BuildDate::year, BuildDate::month, BuildDate::day);
}

int FurnitureDate::CheckSpecialRelease() const {
    if (!TimeManager::isServerTimeGet()) return -1;
    const DateTime now = TimeManager::GetInstance().GetLagMixTime();
    for (int index = 0; index < GetFunitureCount(); ++index) {
        const FurnitureInfo& piece = m_Furintures[index];
        const bool isOn = piece.m_isSpecialReleaseStartdate <= now && now < piece.m_isSpecialReleaseEnddate;
        // Returns a series number, not a piece's index. The division holds as long as each series
        // fills exactly kPiecesPerSeries places in the sorted list.
        if (piece.m_isSpecialRelease && isOn) return index / kPiecesPerSeries;
    }
    return -1;
}

void FurnitureDate::Read(Lines& lines) {
    for (int left = ReadCount(lines); left > 0; --left) {
        Line line = NextLine(lines);
        m_SerieasNamesJP.push_back(line.ReadColumnString());
        m_SerieasNamesEN.push_back(line.ReadColumnString());
    }
    const int count = ReadCount(lines);
    for (int id = 0; id < count; ++id) m_Furintures.push_back(ReadPiece(NextLine(lines), id));
    // A stable sort keeps the file's order within a series. Pieces with series -1 come first.
    std::ranges::stable_sort(m_Furintures, {}, &FurnitureInfo::m_SeriesNum);
}

FurnitureInfo FurnitureDate::ReadPiece(Line line, int id) const {
    FurnitureInfo piece;
    piece.m_ID = id;
    piece.m_JPName = line.ReadColumnString();
    piece.m_ENName = line.ReadColumnString();
    // The series is matched by its exact Japanese name, so the names must already be loaded. An
    // unknown name gives -1 and no fault.
    const auto series = std::ranges::find(m_SerieasNamesJP, line.ReadColumnString());
    piece.m_SeriesNum = series != m_SerieasNamesJP.end() ? static_cast<int>(series - m_SerieasNamesJP.begin()) : -1;
    piece.m_LayoutPoint = line.ReadColumnInt32();
    piece.m_SortID = line.ReadColumnInt32();
    piece.m_ModelPath = line.ReadColumnString();
    piece.m_FirstOwnerFlag = line.ReadColumnInt32() != 0;
    piece.m_Releasedate = ReadDay(line).Start();
    piece.m_isSpecialRelease = line.ReadColumnInt32() == 1;
    piece.m_isSpecialReleaseStartdate = ReadDay(line).Start();
    piece.m_isSpecialReleaseEnddate = ReadDay(line).End();
    ReadSeason(line, piece);
    return piece;
}

}  // namespace fluffin
