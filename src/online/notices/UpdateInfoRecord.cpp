/*
 * Holds the fixed table of built-in notices and tests a notice's period against the clock. The
 * table is built as a whole, and its rows are shown or skipped by their dates and the player's
 * flags.
 */
#include "online/notices/UpdateInfoRecord.h"

#include "platform/time/Clock.h"
#include "texts/Text.h"
#include "texts/TextKey.h"

namespace fluffin {

std::vector<UpdateInfoRecord> UpdateInfoRecord::BuildList() {
    constexpr auto kGame = eWindowType::eWindowType_MiniGame;
    constexpr auto kPet = eWindowType::eWindowType_Pet;
    // Each pair is a breed and then a picture frame, so {7, 2} is breed 7 with frame 2.
    constexpr std::array<NewPet, 2> kFirstPets = {{{6, 0}, {7, 2}}};
    constexpr std::array<NewPet, 2> kSecondPets = {{{8, 1}, {9, 3}}};
    constexpr std::array<NewPet, 2> kThirdPets = {{{10, 2}, {11, 5}}};
    // The number matches the day on which the first row ends and the second begins, so it has to
    // change along with those dates.
    const Placeholder day("[DAY]", 14);
    // Add rows at the end only: inserting or removing one shifts the later positions, and the
    // player's ticks would then belong to other notices. Rows without pets leave both pairs at
    // zero.
    return {
        {{2015, 11, 5}, {2015, 11, 14}, kGame, Text(TID_UPDATE_INFO_000), Text(TID_UPDATE_INFO_001, {day})},
        {{2015, 11, 14}, {2015, 11, 28}, kGame, Text(TID_UPDATE_INFO_002), Text(TID_UPDATE_INFO_003, {day})},
        {{2015, 11, 14}, {2015, 12, 5}, kPet, Text(TID_UPDATE_INFO_004), Text(TID_UPDATE_INFO_005), kFirstPets},
        {{2015, 12, 5}, {2015, 12, 19}, kPet, Text(TID_UPDATE_INFO_006), Text(TID_UPDATE_INFO_007), kFirstPets},
        {{2015, 12, 5}, {2015, 12, 19}, kGame, Text(TID_UPDATE_INFO_008), Text(TID_UPDATE_INFO_009)},
        {{2015, 12, 19}, {2016, 1, 2}, kGame, Text(TID_UPDATE_INFO_010), Text(TID_UPDATE_INFO_011)},
        {{2015, 12, 19}, {2015, 12, 23}, kPet, Text(TID_UPDATE_INFO_012), Text(TID_UPDATE_INFO_013), kSecondPets},
        {{2015, 12, 23}, {2016, 1, 6}, kPet, Text(TID_UPDATE_INFO_014), Text(TID_UPDATE_INFO_015), kSecondPets},
        {{2016, 5, 19}, {2016, 6, 11}, kGame, Text(TID_UPDATE_INFO_016), Text(TID_UPDATE_INFO_017)},
        {{2016, 6, 11}, {2016, 6, 18}, kGame, Text(TID_UPDATE_INFO_020), Text(TID_UPDATE_INFO_021)},
        {{2016, 5, 19}, {2016, 7, 1}, kPet, Text(TID_UPDATE_INFO_018), Text(TID_UPDATE_INFO_019), kThirdPets},
        {{2016, 7, 1}, {2016, 7, 15}, kPet, Text(TID_UPDATE_INFO_022), Text(TID_UPDATE_INFO_023), kThirdPets},
    };
}

bool UpdateInfoRecord::isInSpan() const {
    // The clock is read once, so both comparisons see the same moment. Where one row ends on the
    // date another starts, both hold at that exact moment.
    const DateTime now = Clock::Now();
    return m_LimitStart <= now && now <= m_LimitEnd;
}

}  // namespace fluffin
