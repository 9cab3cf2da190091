/*
 * Looks up controls by their names in the clip files, and adds and mirrors postures value by
 * value.
 */
#include "bake/models/pets/Posture.h"

#include <algorithm>

namespace fluffin::bake {
namespace {

using enum Control;

// The position in this list is the control's number, so it must follow the order of Control: "fl"
// at 9 is eForeLeft.
constexpr std::array<std::string_view, size_t(eCount)> kNames = {
    "at",  "turn", "body", "drop",   "lean", "spine", "squash", "neck",  "head",  "fl",
    "fr",  "hl",   "hr",   "fore",   "hind", "carry", "splay",  "ears",  "flick", "tail",
    "wag", "pant", "jaw",  "tongue", "drip", "blink", "wink",   "smile", "shut",  "lids"};

}  // namespace

std::optional<Control> Posture::ControlNamed(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return Control(found - kNames.begin());
}

void Posture::Add(const Posture& other, float factor) {
    for (size_t i = 0; i < values.size(); ++i) values[i] += other.values[i] * factor;
}

Posture Posture::Mirrored() const {
    Posture mirrored = *this;
    std::swap(mirrored[eForeLeft], mirrored[eForeRight]);
    std::swap(mirrored[eHindLeft], mirrored[eHindRight]);
    // The paws were exchanged above, but each still carries its old sideways value, so x changes
    // its sign as well. Mirroring twice gives back the original.
    for (Control control : {eAt, eTurn, eBody, eNeck, eForeLeft, eForeRight, eHindLeft, eHindRight}) {
        mirrored[control].x *= -1;
    }
    for (Control control : {eLean, eSpine, eHead, eTail}) mirrored[control] *= glm::vec4(1, -1, -1, 1);
    return mirrored;
}

}  // namespace fluffin::bake
