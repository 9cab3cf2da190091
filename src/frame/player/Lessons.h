#pragma once

namespace fluffin {

/// Which lessons the player has been shown: the bits of the record's `m_FirstTimeTutorialFlags`. Code that needs
/// only these includes this rather than the record, so that a new saved field does not rebuild it.
namespace Lessons {

/// A set bit means that the lesson has been shown.
enum eFlag {
    HOMEMENU_TUTORIAL = 1 << 0,
    OSAMPO_TUTORIAL = 1 << 1,
    FOOD_TUTORIAL = 1 << 2,
    DRUG_TUTORIAL = 1 << 3,
    TOYS_TUTORIAL = 1 << 4,
    BATH_TUTORIAL = 1 << 5,
    NEW_OSAMPO_TUTORIAL = 1 << 6,
    NEW_EAT_TUTORIAL = 1 << 7,
    GAMECENTER_TUTORIAL = 1 << 8,
    LAYOUT_TUTORIAL = 1 << 9,
    FREE_PET_TICKET_1 = 1 << 10,
    FREE_PET_TICKET_2 = 1 << 11,
    GAMECENTER_FREE_2 = 1 << 12,
    SPOTTHEBREAK_TUTORIAL = 1 << 13,
    FRIEND_TUTORIAL = 1 << 14,
};

/// True once any of these lessons has been shown to the player.
bool AnyShown(int flags);
/// True once all of them have.
bool AllShown(int flags);
/// Marks them shown. Saves nothing by itself.
void MarkShown(int flags);

}  // namespace Lessons

}  // namespace fluffin
