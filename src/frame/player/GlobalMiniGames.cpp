/*
 * Chooses the mini games on offer, unlocks games as the pet grows and keeps the best and weekly
 * scores. A short line-up is filled, while a full one has up to one game of each type swapped;
 * both draw from the games outside it. `CompleteLineUp` first sifts a loaded list and draws again
 * only if it came out short. The scores are comma-separated texts, padded to at least one number
 * per game before they are read.
 */
#include <algorithm>

#include "frame/Global.h"
#include "frame/consts/MiniGames.h"
#include "frame/consts/ToInt.h"
#include "frame/data/CommonPetData.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"

namespace fluffin {
namespace {

using GameID = Consts::eMiniGameIDs;

constexpr int kGameTypes = 4;
constexpr int kGamesPerType = Global::kLineUpSize / kGameTypes;

const auto& GameTable() {
    return CommonPetData::getInstance().m_ItemMiniGameData.ItemList;
}

int TypeOf(GameID id) {
    return GameTable().at(ToInt(id)).m_GameType;
}

GameID NewestGame() {
    // Draws go by id up to this one, so games after `eHongKong` stay out of them until 19 December
    // 2015 begins.
    return Clock::Now() <= DateTime(2015, 12, 18, 23, 59, 59) ? GameID::eHongKong : GameID::eTentoTen;
}

GameID DrawFrom(const std::vector<GameID>& games) {
    return games[Random::Range(0, static_cast<int>(games.size()))];
}

/// A score list is a text with one number and a comma for each game. True if it was too short.
bool PadScores(std::string& scores) {
    // The last number gets its comma so that commas count numbers: `5,7` becomes `5,7,` and counts
    // as 2.
    if (!scores.empty() && !scores.ends_with(',')) scores += ',';
    const auto count = std::ranges::count(scores, ',');
    for (auto game = count; game < kMiniGameCount; ++game) scores += "0,";
    return count < kMiniGameCount;
}

int ReadScore(const std::string& scores, GameID id) {
    // `at` throws if the list is too short, so callers pad it first; a number that can't be parsed
    // reads as 0.
    return Strings::ParseInt(Strings::Split(scores, ',').at(ToInt(id))).value_or(0);
}

void WriteScore(std::string& scores, GameID id, int score) {
    PadScores(scores);
    std::string written;
    for (int game = 0; game < kMiniGameCount; ++game) {
        // With three games, writing 9 for game 1 turns `5,7,0,` into `5,9,0,`.
        written += fmt::format("{},", game == ToInt(id) ? score : ReadScore(scores, static_cast<GameID>(game)));
    }
    scores = written;
}

}  // namespace

void Global::i_MiniGameReSelect2() {
    if (std::ssize(m_EightGamesIDs) < kLineUpSize) {
        FillLineUp();
    } else {
        RenewLineUp();
    }

    // New games are always on offer on the day on which they come out.
    const DateTime today = Clock::Now().Date();
    if (today == DateTime(2015, 11, 14)) {
        i_MiniGameStaticInsert(GameID::eDoubleUp);
        i_MiniGameStaticInsert(GameID::eHongKong);
    } else if (today == DateTime(2015, 12, 19)) {
        i_MiniGameStaticInsert(GameID::ePuzzLoop);
        i_MiniGameStaticInsert(GameID::eTentoTen);
    }
    std::ranges::sort(m_EightGamesIDs);
}

std::vector<GameID> Global::GamesOutsideLineUp() const {
    std::vector<GameID> games;
    for (int number = 0; number <= ToInt(NewestGame()); ++number) {
        const auto id = static_cast<GameID>(number);
        if (std::ranges::count(m_EightGamesIDs, id) == 0) games.push_back(id);
    }
    return games;
}

void Global::FillLineUp() {
    const auto isTypeFull = [&](GameID id) {
        return std::ranges::count(m_EightGamesIDs, TypeOf(id), TypeOf) >= kGamesPerType;
    };
    while (std::ssize(m_EightGamesIDs) < kLineUpSize) {
        // Gathered afresh for each draw, as the last one took a game out and may have filled its
        // type.
        std::vector<GameID> candidates = GamesOutsideLineUp();
        std::erase_if(candidates, isTypeFull);
        // The line-up stays short when no type with room has a game left.
        if (candidates.empty()) return;
        m_EightGamesIDs.push_back(DrawFrom(candidates));
    }
}

void Global::RenewLineUp() {
    const int size = static_cast<int>(m_EightGamesIDs.size());
    for (int type = 0; type < kGameTypes; ++type) {
        std::vector<GameID> candidates = GamesOutsideLineUp();
        std::erase_if(candidates, [=](GameID id) { return TypeOf(id) != type; });
        if (candidates.empty()) continue;

        const GameID newcomer = DrawFrom(candidates);
        const int start = Random::Range(0, size);
        for (int step = 0; step < size; ++step) {
            // Looks for a game of this type from a random place onwards, wrapping round: with 8
            // places and a start of 6 it tries 6, 7, 0, 1. Replacing like with like keeps the
            // number of games per type.
            GameID& place = m_EightGamesIDs[(start + step) % size];
            if (TypeOf(place) != type) continue;
            place = newcomer;
            break;
        }
    }
}

void Global::CompleteLineUp() {
    std::vector<GameID> known;
    for (const GameID id : m_EightGamesIDs) {
        const bool exists = ToInt(id) >= 0 && ToInt(id) < std::ssize(GameTable()) && id < GameID::eCommingSoon1;
        if (exists && std::ranges::count(known, id) == 0 && std::ssize(known) < kLineUpSize) known.push_back(id);
    }
    m_EightGamesIDs = std::move(known);
    // A full line-up is left alone, because `i_MiniGameReSelect2` would swap games in it at every
    // load.
    if (std::ssize(m_EightGamesIDs) < kLineUpSize) i_MiniGameReSelect2();
}

void Global::i_MiniGameStaticInsert(GameID id) {
    if (std::ranges::count(m_EightGamesIDs, id) > 0) return;
    const auto place = std::ranges::find(m_EightGamesIDs, TypeOf(id), TypeOf);
    if (place != m_EightGamesIDs.end()) *place = id;
}

bool Global::MiniGameUnlockCalc(int growthStage, float growthPoints) {
    constexpr int kGamesAtFirst = 2;
    constexpr int kGamesPerStage = 5;
    constexpr float kPointsPerGame = 20;
    // Stage 2 with 50 points earns 2 + 2 * 5 + 2 = 14 games; the part of a game is cut off.
    const int earned = kGamesAtFirst + growthStage * kGamesPerStage + static_cast<int>(growthPoints / kPointsPerGame);

    const std::vector<bool> before = m_IsUnLockMiniGame;
    // Games unlock in id order and are not locked again here if the points fall.
    for (int game = 0; game < std::min(earned, kMiniGameCount); ++game) m_IsUnLockMiniGame.at(game) = true;
    return m_IsUnLockMiniGame != before;
}

int Global::GetMinigameRankingScore(GameID id) {
    if (PadScores(m_MiniGameScoreRankings)) Log::Line("すかすかやんけ！");
    return ReadScore(m_MiniGameScoreRankings, id);
}

void Global::SetMostHighScore(GameID id, int score) {
    WriteScore(m_MiniGameScoreRankings, id, score);
}

int Global::GetMinigameWeeklyScore(GameID id) {
    PadScores(m_MinigameWeeklyRanking);
    return ReadScore(m_MinigameWeeklyRanking, id);
}

void Global::SetWeeklyScore(GameID id, int score) {
    WriteScore(m_MinigameWeeklyRanking, id, score);
}

}  // namespace fluffin
