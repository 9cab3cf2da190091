/*
 * Turns a kind of present into the item types and codes to hand over, with some toys and food
 * depending on the species.
 */
#include "talk/PresentItems.h"
#include "frame/consts/Items.h"

namespace fluffin {
namespace {

using enum Consts::eItemTypes;

constexpr PresentItem kSuperFood{eFOOD, 37};
constexpr PresentItem kMaxToy{eTOYS, 10};

}  // namespace

std::vector<PresentItem> PresentItems(CalenderEvent::eGET_ITEM_ID kind, bool isCat) {
    using enum CalenderEvent::eGET_ITEM_ID;
    // Each species has four toys of its own, in a row.
    const int ownToy = isCat ? 6 : 0;
    switch (kind) {
    case eITEM_SUPERFOOD:
    case eITEM_SUPERFOOD_AND_GOLD:
        return {kSuperFood};
    case eITEM_TOYS:
        // Two toys are shared and four are the species' own: 4, 5, 6, 7, 8, 9 for a cat and 4, 5,
        // 0, 1, 2, 3 for a dog.
        return {{eTOYS, 4}, {eTOYS, 5}, {eTOYS, ownToy}, {eTOYS, ownToy + 1}, {eTOYS, ownToy + 2}, {eTOYS, ownToy + 3}};
    case eITEM_ITEMS:
        return {{eFOOD, 4}, {eFOOD, isCat ? 7 : 9}, {eTOYS, 4}, {eTOYS, ownToy}, {eBATH, 1}, {eBATH, 4}, {eDRUG, 2}};
    case eITEM_MAX_TOY:
        return {kMaxToy};
    case eITEM_FRIEND_REGISTER:
        return {kSuperFood, kMaxToy, {eBATH, 10}, {eDRUG, 5}, {eDRUG, 6}};
    // Gold alone, or gold with leads, holds no items; `CalenderEvent::GetBonusItems` adds those
    // amounts itself.
    default:
        return {};
    }
}

}  // namespace fluffin
