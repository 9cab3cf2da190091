/*
 * Keeps the daily bests and play counts in memory and moves them to and from the save file through
 * Save. The constructor loads the record, after which CheckHighScoreReset must be called before
 * the scores are shown as today's. WriteBinary and ReadBinary must list the same values in the
 * same order.
 */
#include "minigames/frame/HighScoreDate.h"

#include "frame/TimeManager.h"
#include "frame/consts/ToInt.h"
#include "frame/data/CommonPetData.h"
#include "frame/save/Save.h"
#include "platform/core/Log.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/BinaryWriter.h"

namespace fluffin {

void HighScoreDate::RewriteHighScore(eMiniGameIDs id, int score) {
    HighScore.at(ToInt(id)) = score;
    i_SaveHighScoreData();
}

void HighScoreDate::RewriteSpecialScore(int score) {
    isSpecialHighScore = score;
    i_SaveHighScoreData();
}

// Compares with the stored midnight plus one day: scores whose day began Monday 00:00 survive
// Monday 23:59 and go at Tuesday 00:00. Play counts stay.
void HighScoreDate::CheckHighScoreReset() {
    const TimeManager clock = TimeManager::GetInstance();
    if (clock.m_Time < m_HighScoreResetTime.AddDays(1)) return;

    HighScore.fill(0);
    isSpecialHighScore = 0;
    m_HighScoreResetTime = clock.GetToday();
}

void HighScoreDate::FirstGameInit() {
    const std::vector<DetailInfo>& rows = CommonPetData::getInstance().m_MiniGameDetailDate.m_DetailData;
    for (size_t id = 0; id < HighScore.size(); ++id) {
        // Takes the last number of the game's row; a game without one keeps the score it already
        // had.
        if (id < rows.size() && !rows[id].m_Nums.empty()) {
            HighScore[id] = rows[id].m_Nums.back();
        } else {
            Log::Line("{} has no starting score", id);
        }
    }
    m_PlayCount.fill(0);
    isSpecialHighScore = 0;
    m_HighScoreResetTime = TimeManager::GetInstance().GetToday();
}

void HighScoreDate::WriteBinary(BinaryWriter& writer) {
    for (const int score : HighScore) writer.WriteInt32(score);
    for (const int count : m_PlayCount) writer.WriteInt32(count);
    writer.WriteInt32(isSpecialHighScore);
    writer.WriteDateTime(m_HighScoreResetTime);
}

void HighScoreDate::ReadBinary(BinaryReader& reader, const FileHeader& header) {
    // A changed app version discards the stored values, play counts included, and starts from the
    // table again.
    if (header.isChangedAppVersion()) return FirstGameInit();

    for (int& score : HighScore) score = reader.ReadInt32();
    for (int& count : m_PlayCount) count = reader.ReadInt32();
    isSpecialHighScore = reader.ReadInt32();
    m_HighScoreResetTime = reader.ReadDateTime();
}

void HighScoreDate::i_LoadHighData() {
    Save::GetInstance().LoadHighScore(*this);
}

void HighScoreDate::i_SaveHighScoreData() {
    Save::GetInstance().WriteHighScore(*this);
}

}  // namespace fluffin
