#include "frame/data/games/MiniGameDetail.h"

namespace fluffin {

void MiniGameDetail::Read(Lines& lines) {
    Line head = NextLine(lines);
    const int games = head.ReadColumnCount();
    m_HighScoreGetGoldNum = head.ReadColumnInt32();
    for (int game = 0; game < games; ++game) {
        Line line = NextLine(lines);
        std::vector<int>& numbers = m_DetailData.emplace_back().m_Nums;
        // Each game reads its numbers by place, and its best score from the last, so a count that is one too low
        // would quietly make another number the score to beat.
        const int count = line.ReadColumnCount();
        for (int left = count; left > 0; --left) numbers.push_back(line.ReadColumnInt32());
        line.ExpectCountedEnd(count);
    }
}

}  // namespace fluffin
