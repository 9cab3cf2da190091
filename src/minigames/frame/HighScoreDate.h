#pragma once

#include <array>

#include "frame/consts/MiniGames.h"
#include "frame/consts/ToInt.h"
#include "frame/save/IBinarySaveAble.h"
#include "minigames/frame/MiniGameCatalog.h"
#include "platform/time/DateTime.h"

namespace fluffin {

/// The day's best score and the play count of every mini game: the record of "HighScore.bin".
/// Only a new best writes the file; play counts and the daily reset wait for it.
class HighScoreDate : public IBinarySaveAble {
public:
    HighScoreDate() { i_LoadHighData(); }

    int GetHighScore(eMiniGameIDs id) const { return HighScore.at(ToInt(id)); }
    void RewriteHighScore(eMiniGameIDs id, int score);
    /// The sliding puzzle's small board has a best of its own.
    int GetSpecialScore() const { return isSpecialHighScore; }
    void RewriteSpecialScore(int score);

    int GetPlayCount(eMiniGameIDs id) const { return m_PlayCount.at(ToInt(id)); }
    void AddPlayCount(eMiniGameIDs id) { ++m_PlayCount.at(ToInt(id)); }

    /// Clears the scores once their day is over.
    void CheckHighScoreReset();

    void FirstGameInit() override;
    void WriteBinary(BinaryWriter& writer) override;
    void ReadBinary(BinaryReader& reader, const FileHeader& header) override;

private:
    void i_LoadHighData();
    void i_SaveHighScoreData();

    std::array<int, kMiniGameCount> HighScore{};
    std::array<int, kMiniGameCount> m_PlayCount{};
    int isSpecialHighScore = 0;
    DateTime m_HighScoreResetTime;  ///< The midnight at which the scores' day began.
};

}  // namespace fluffin
