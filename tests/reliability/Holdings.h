/*
 * Takes a snapshot of what the player owns, so that two moments can be compared with == and
 * printed when they differ. Of fills it from the player's record and the pet manager, and the
 * stream operator writes it out for a test's message. Everything lies inside the struct, in
 * numbers and fixed arrays, because a string or vector could point into the memory of one process.
 */
#pragma once

#include <array>
#include <cstring>
#include <ostream>

#include <fmt/format.h>

#include "frame/Global.h"
#include "pet/PetModelManager.h"
#include "support/PreparedGame.h"

namespace fluffin {

inline constexpr int kMostStock = 160;
inline constexpr size_t kMostNameBytes = 48;

/// All that the player owns, as it can lie in memory shared with the child that plays.
struct Holdings {
    int coins = 0;
    int leads = 0;
    int stepItems = 0;
    int petTickets = 0;
    int furniture = 0;
    int friends = 0;
    int pet = 0;
    int hotelGuests = 0;
    /// The streak's last paid day, in ticks, and its length then.
    int64_t streakDay = 0;
    int streakRun = 0;
    std::array<char, kMostNameBytes> petName{};
    /// The four stocks one after another.
    std::array<int, kMostStock> items{};

    static Holdings Of(const Global& player) {
        const PetModelManager& pet = MainManager::GetInstance().Pet();
        Holdings held{.coins = player.Coin,
                      .leads = player.TotalLife(),
                      .stepItems = player.GetStepItemNum(),
                      .petTickets = player.m_PetFreeTicket,
                      .furniture = player.GetFunitureOwnerNum(),
                      .friends = static_cast<int>(player.m_FriendList.size()),
                      .pet = pet.PetID,
                      .hotelGuests = static_cast<int>(pet.m_PutinPetInfo.size()),
                      .streakDay = player.m_StreakPaidDay.Ticks(),
                      .streakRun = player.m_StreakPaidRun};
        const std::string name = pet.GetPetName();
        // At most 47 bytes are copied into zeroed storage, so a zero always ends the name; a
        // longer name is cut, and two that differ only after that compare as equal.
        std::memcpy(held.petName.data(), name.data(), std::min(name.size(), kMostNameBytes - 1));
        size_t at = 0;
        for (const std::vector<int>* stock :
             {&player.FoodItems, &player.DrugItems, &player.ToysItems, &player.BathItems}) {
            // The index runs on across the stocks, so where one begins depends on the lengths
            // before it; at throws when they hold more than 160 entries together.
            for (const int count : *stock) held.items.at(at++) = count;
        }
        return held;
    }
    bool operator==(const Holdings&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    out << fmt::format(
        "{} coins, {} leads, {} step items, {} tickets, {} pieces, {} friends, pet {} {} and {} guests, streak {} of "
        "{}, items",
        held.coins, held.leads, held.stepItems, held.petTickets, held.furniture, held.friends, held.pet,
        held.petName.data(), held.hotelGuests, held.streakRun, held.streakDay);
    for (size_t code = 0; code < held.items.size(); ++code) {
        // The printed code is the index in the joined array, not within one stock.
        if (held.items[code] != 0) out << fmt::format(" {}:{}", code, held.items[code]);
    }
    return out;
}

}  // namespace fluffin
