/*
 * Answers questions about a walk's finds from a map of counts, in which a code never picked up has
 * no entry.
 */
#include "walk/rules/Haul.h"
#include "frame/consts/ToInt.h"

#include <fmt/format.h>

namespace fluffin {

int Haul::CountOf(eItemCode code) const {
    const auto entry = m_GetItemInfoList.find(code);
    return entry == m_GetItemInfoList.end() ? 0 : entry->second;
}

int Haul::GetCoinNumNoRemove() const {
    int coins = 0;
    for (const auto& [code, count] : m_GetItemInfoList) coins += count * CoinValueOf(code);
    return coins;
}

int Haul::SpecialItemCount() const {
    // Each comparison adds 0 or 1: three of one kind and none of the other give 1.
    return (CountOf(eItemCode::eITEM_STEP) > 0) + (CountOf(eItemCode::eITEM_STEP2) > 0);
}

std::string Haul::DEBUG_ITEMLIST_PRINT() const {
    std::string listing;
    int number = 0;
    for (const auto& [code, count] : m_GetItemInfoList) {
        listing += fmt::format("{}: item {} x {}\n", ++number, ToInt(code), count);
    }
    return listing;
}

}  // namespace fluffin
