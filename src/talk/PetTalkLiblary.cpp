/*
 * Fills the talk tables from three resource files on construction and then answers requests for
 * the pet's lines. The constructor maps each table name to a member, and `LoadTables` sends the
 * rows it reads to the table named last. Afterwards the device's current month selects the season
 * and month tables on each call. All-year remarks also pass a filter that holds back certain lines
 * from some players.
 */
#include "talk/PetTalkLiblary.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>

#include "frame/Global.h"
#include "frame/TimeManager.h"
#include "platform/core/Log.h"
#include "texts/TextRecord.h"

namespace fluffin {
namespace {

constexpr std::array kFiles = {"Talk/Remarks", "Talk/Calendar", "Talk/Trivia"};
constexpr std::string_view kReviewWord = "レビュー";

using TablesByName = std::map<std::string, TalkTable*>;

/// A file opens a table with "[Name]". In it, "ja" starts the next row, "en" adds the English to that row,
/// and a number, counted from 1, says which row both of them fill next.
void LoadTables(const char* file, const TablesByName& tables) {
    TalkTable* table = nullptr;
    int row = -1;
    bool isRowChosen = false;
    for (const auto& [name, lines] : TextRecord::Load(file)) {
        // Each header starts counting afresh. A bracketed name that is not in the map is no table,
        // number or language, so it ends in the exception below.
        if (const auto named = tables.find(name); named != tables.end()) {
            table = named->second;
            row = -1;
            isRowChosen = false;
        } else if (table && (name == "ja" || name == "en")) {
            // Without numbers, "ja", "en", "ja", "en" fill rows 0, 0, 1, 1. After a "15" both
            // languages go to row 14, and a further "ja" stays there until another number or table
            // comes. An "en" before any "ja" or number has row -1, which `SetRow` rejects.
            if (name == "ja" && !isRowChosen) ++row;
            table->SetRow(name == "ja", row, lines);
        } else if (name.find_first_not_of("0123456789") == std::string::npos) {
            row = std::stoi(name) - 1;
            isRowChosen = true;
        } else {
            throw std::runtime_error(fmt::format("{}: {} is not expected here", file, name));
        }
    }
}

bool isBarred(const std::string& line) {
    return Global::GetInstance().m_isReviewCheck && line.find(kReviewWord) != std::string::npos;
}

int CurrentMonth() {
    return TimeManager::GetInstance().m_Time.Month();
}

}  // namespace

PetTalkLiblary::PetTalkLiblary() {
    // The map points at members and is needed only while loading, so it does not outlive the
    // constructor.
    TablesByName tables = {{"[Normal]", &m_Normal}, {"[Soliloquy]", &m_Soliloquy}, {"[DailyText]", &m_Daily}};
    for (int month = 1; month <= kMonths; ++month) {
        tables[fmt::format("[Season{}]", month)] = &Season(month);
        tables[fmt::format("[Month{}]", month)] = &Month(month);
    }
    for (const char* file : kFiles) LoadTables(file, tables);
}

const std::string& PetTalkLiblary::GetMonthryText(int index) {
    return Month(CurrentMonth()).GetText(index);
}

TalkTable::Lines PetTalkLiblary::GetCheatDailyMonthTexts() const {
    Log::Line("DailyCheat");
    TalkTable::Lines lines;
    // Copies every entry except the empty slots, so the rows run together without gaps.
    std::ranges::remove_copy(m_Daily.m_Text(), std::back_inserter(lines), kNoText);
    return lines;
}

const std::string& PetTalkLiblary::GetNormalText() {
    // Without this test the loop below would never end when no line may be shown. It also covers a
    // table without rows.
    if (isEveryNormalTextBarred()) return kNoText;
    while (true) {
        // Each redraw replaces the last, so the second line asked for afterwards belongs to the
        // line returned here.
        const std::string& line = m_Normal.GetText();
        if (!isBarred(line)) return line;
    }
}

PairTable& PetTalkLiblary::CurrentSeason() {
    return Season(CurrentMonth());
}

bool PetTalkLiblary::isEveryNormalTextBarred() const {
    // Only first lines are examined, as in the draw. A table without rows counts as barred.
    for (int row = 0; row < m_Normal.GetRowCount(); ++row) {
        if (!isBarred(m_Normal.GetLine(row, 0))) return false;
    }
    return true;
}

}  // namespace fluffin
