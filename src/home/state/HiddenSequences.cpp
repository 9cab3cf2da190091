#include "home/state/HiddenSequences.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"

namespace fluffin {
namespace {

using enum HiddenSequences::eCHEAT_TAG;

constexpr std::array kForLeads = {eO, eO, eS, eS, eFuniture, eO, eS, eO, eS, eFuniture};
constexpr std::array kForCoins = {eFriend, eFriend, eFriend, eFriend, eFriend,
                                  eFriend, eFriend, eFriend, eFriend, eFriend};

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
