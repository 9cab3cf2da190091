/*
 * Reads the mini games in row order, each with its name, price, six gauge changes and type, so a
 * row's place identifies the game.
 */
#include "frame/data/games/ItemMiniGame.h"

namespace fluffin {

void ItemMiniGame::Read(Lines& lines) {
    for (int left = ReadCount(lines); left > 0; --left) {
        Line line = NextLine(lines);
        MiniGameInfo& game = ItemList.emplace_back();
        game.m_Name = line.ReadColumnString();
        game.m_ValuePrice = line.ReadColumnInt32();
        game.ReadEffect(line);
        game.m_GameType = line.ReadColumnInt32();
    }
}

}  // namespace fluffin
