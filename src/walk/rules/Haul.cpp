#include "walk/rules/Haul.h"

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
    return (CountOf(eItemCode::eITEM_STEP) > 0) + (CountOf(eItemCode::eITEM_STEP2) > 0);
}

}  // namespace fluffin
