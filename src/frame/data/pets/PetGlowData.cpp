/*
 * Reads the pet's pace settings from a table whose rows differ in meaning. Read walks the rows in
 * a fixed order: one per gauge, growth, stroking windows, lead interval, two for the virus, then
 * the priority chart. Nothing in a row tells which one it is, so a row added or moved in the table
 * needs the same change in Read.
 */
#include "frame/data/pets/PetGlowData.h"

#include <fmt/format.h>

namespace fluffin {
namespace {

// Takes the line by value, so that Read can pass the result of NextLine directly.
PetGrows ReadGauge(TextParser::LineAccesser line) {
    return {.DownMinute = line.ReadColumnInt32(),
            .DownMinuteSecond = line.ReadColumnInt32(),
            .DownMinuteThird = line.ReadColumnInt32(),
            .DownNum = line.ReadColumnFloat32(),
            .FullTimeLimit = line.ReadColumnInt32(),
            .DefaultNum = line.ReadColumnFloat32(),
            .FirstNum = line.ReadColumnFloat32(),
            .GrowAfterDownMinute = line.ReadColumnInt32(),
            .DecreaseNatureLimitNum = line.ReadColumnFloat32()};
}

/// The hour and the minute of a text such as "0930".
std::pair<int, int> ReadTimeOfDay(TextParser::LineAccesser& line) {
    // The length is checked before cutting, so a text such as "930" is reported with its value in
    // both languages. Characters after the fourth are ignored.
    const std::string text = line.ReadColumnString();
    if (text.size() < 4) {
        throw TextParser::Fault(fmt::format("the time of day \"{}\" needs four digits", text),
                                fmt::format("時刻「{}」には 4 桁が要ります", text));
    }
    // The two halves are treated as columns of their own, so they get the parser's number reading:
    // "0930" becomes "09" and "30", then 9 and 30.
    TextParser::LineAccesser parts({text.substr(0, 2), text.substr(2, 2)});
    // Braces make the hour's read run before the minute's; plain function arguments would not
    // promise that order.
    return {parts.ReadColumnInt32(), parts.ReadColumnInt32()};
}

}  // namespace

void PetGlowData::Read(Lines& lines) {
    // The row count comes from the size of the array, so a new gauge status also needs a new row
    // here.
    for (PetGrows& gauge : PetGrowSettings) gauge = ReadGauge(NextLine(lines));
    ReadGrowth(NextLine(lines));
    ReadTimes(NextLine(lines));
    m_LeadRecoverySpaceMinuteTime = NextLine(lines).ReadColumnInt32();
    ReadVirus(lines);
    // Each row is one level across all four gauges, while the chart keeps one array per gauge.
    // Purity comes before happiness in the columns.
    for (int level = 0; level < PriorityChart::GRAPH_MAX_NUM; ++level) {
        Line line = NextLine(lines);
        m_PriorityChart.HungryPriority[level] = line.ReadColumnFloat32();
        m_PriorityChart.HealthPriority[level] = line.ReadColumnFloat32();
        m_PriorityChart.PurityPriority[level] = line.ReadColumnFloat32();
        m_PriorityChart.HappyPriority[level] = line.ReadColumnFloat32();
    }
}

void PetGlowData::ReadGrowth(Line line) {
    GrowUpNeedPoint = line.ReadColumnFloat32();
    GrowUpPoint = line.ReadColumnFloat32();
    GrowInvalidHourTime = line.ReadColumnInt32();
    m_MinigameGrowStatus = {.HungryAddPoints = line.ReadColumnInt32(),
                            .HealthAddPoints = line.ReadColumnInt32(),
                            .PurityAddPoints = line.ReadColumnInt32(),
                            .HappyAddPoints = line.ReadColumnInt32(),
                            .HungryAddPointsTimingcount = line.ReadColumnInt32(),
                            .HealthAddPointsTimingcount = line.ReadColumnInt32(),
                            .PurityAddPointsTimingcount = line.ReadColumnInt32(),
                            .HappyyAddPointsTimingcount = line.ReadColumnInt32()};
}

void PetGlowData::ReadTimes(Line line) {
    const int count = line.ReadColumnCount();
    for (int left = count; left > 0; --left) {
        // Each window takes two columns, begin then end: "0930" and "1015" give 9, 30, 10, 15.
        const auto [beginHour, beginMinute] = ReadTimeOfDay(line);
        const auto [endHour, endMinute] = ReadTimeOfDay(line);
        m_Times.push_back({beginHour, beginMinute, endHour, endMinute});
    }
    line.ExpectCountedEnd(count);
}

void PetGlowData::ReadVirus(Lines& lines) {
    // The chance has a row to itself, so it must be read before the next line is taken for the
    // other five values.
    const int chance = NextLine(lines).ReadColumnInt32();
    Line line = NextLine(lines);
    m_VirusInfo = {.MazeDropPer = chance,
                   .BadSampoNum = line.ReadColumnInt32(),
                   .BadSampoDecrease = line.ReadColumnFloat32(),
                   .BadZeroGaugeNum = line.ReadColumnInt32(),
                   .BadZeroGaugeDecrease = line.ReadColumnFloat32(),
                   .VirusGetDamage = line.ReadColumnFloat32()};
}

}  // namespace fluffin
