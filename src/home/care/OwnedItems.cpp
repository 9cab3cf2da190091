/*
 * Lists the codes of one type whose count in the purse is not zero, and browses them by index.
 */
#include "home/care/OwnedItems.h"

#include <algorithm>

#include "frame/consts/Items.h"
#include "frame/data/CommonPetData.h"
#include "frame/player/Purse.h"

namespace fluffin {
namespace {

constexpr int kFewestForARing = 3;

}  // namespace

void OwnedItems::ItemHaveUpdate(Consts::eItemTypes type, bool isCat) {
    m_Codes.clear();
    for (const ItemInfo* item : CommonPetData::getInstance().Items(type).GetList(isCat, true, false)) {
        if (Purse::Items(type, item->m_ItemCode) != 0) m_Codes.push_back(item->m_ItemCode);
    }
}

int OwnedItems::Neighbour(int code, int offset) const {
    const int count = std::ssize(m_Codes);
    const auto found = std::ranges::find(m_Codes, code);
    // A code that is not in the list counts as index 0. Going back from there gives (-1 + 3) % 3 =
    // 2 with three items, but -1 and so `kNone` with two.
    int index = (found == m_Codes.end() ? 0 : found - m_Codes.begin()) + offset;
    if (count >= kFewestForARing) index = (index + count) % count;
    return index >= 0 && index < count ? m_Codes.at(index) : kNone;
}

}  // namespace fluffin
