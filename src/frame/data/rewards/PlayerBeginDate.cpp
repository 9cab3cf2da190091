/*
 * Reads a new player's lead, coins and ruby from one line, in that order; Load then copies the
 * lead into a static member, which can be read without a table.
 */
#include "frame/data/rewards/PlayerBeginDate.h"

namespace fluffin {

PlayerBeginDate PlayerBeginDate::Load() {
    PlayerBeginDate table;
    table.LoadFrom("Common/Data/PlayerBegin");
    m_StaticBeginLead = table.BeginLead;
    return table;
}

void PlayerBeginDate::Read(Lines& lines) {
    Line line = NextLine(lines);
    BeginLead = line.ReadColumnInt32();
    BeginCoin = line.ReadColumnInt32();
    BeginRuby = line.ReadColumnInt32();
}

}  // namespace fluffin
