#include "home/state/HiddenSequences.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"

namespace fluffin {
namespace {

using enum HiddenSequences::eCHEAT_TAG;

// Both share one memory, checked against the first after the other buttons and against the second after the
// friends button, so they share their first nine presses and part only at the last.
constexpr std::array kForLeads = {eO, eO, eS, eS, eFuniture, eO, eS, eO, eS, eFuniture};
constexpr std::array kForCoins = {eO, eO, eS, eS, eFuniture, eO, eS, eO, eS, eFriend};

}  // namespace

HiddenSequences::Grant HiddenSequences::Push(eCHEAT_TAG tag) {
    const bool isForCoins = tag == eFriend;
    const auto& sequence = isForCoins ? kForCoins : kForLeads;

    m_Presses.push_back(tag);
    if (!std::equal(m_Presses.begin(), m_Presses.end(), sequence.begin())) {
        Log::Line(isForCoins ? "memClear2" : "memClear");
        m_Presses.clear();
    }
    if (m_Presses.size() < sequence.size()) return Grant::eNone;

    m_Presses.clear();
    return isForCoins ? Grant::eCoins : Grant::eLeads;
}

}  // namespace fluffin
