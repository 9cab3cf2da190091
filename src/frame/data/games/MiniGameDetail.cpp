#include "frame/data/games/MiniGameDetail.h"

namespace fluffin {

void MiniGameDetail::Read(Lines& lines) {
    Line head = NextLine(lines);
    const int games = head.ReadColumnInt32();
    m_HighScoreGetGoldNum = head.ReadColumnInt32();
    for (int game = 0; game < games; ++game) {
        Line line = NextLine(lines);
        std::vector<int>& numbers = m_DetailData.emplace_back().m_Nums;
        for (int left = line.ReadColumnInt32(); left > 0; --left) numbers.push_back(line.ReadColumnInt32());
    }
}

}  // namespace fluffin
