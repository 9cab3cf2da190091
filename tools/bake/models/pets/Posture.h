#pragma once

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace fluffin::bake {

/// What a key pose can say; docs/pets.md explains each. All are zero when the pet just stands.
enum class Control {
    eAt,
    eTurn,
    eBody,
    eDrop,
    eLean,
    eSpine,
    eSquash,
    eNeck,
    eHead,
    eForeLeft,
    eForeRight,
    eHindLeft,
    eHindRight,
    eFore,
    eHind,
    eCarry,
    eSplay,
    eEars,
    eFlick,
    eTail,
    eWag,
    ePant,
    eJaw,
    eTongue,
    eDrip,
    eBlink,
    eWink,
    eSmile,
    eShut,
    eLids,
    eCount
};

/// A pose in terms that fit every breed. Postures add up.
struct Posture {
    static std::optional<Control> ControlNamed(std::string_view name);

    glm::vec4& operator[](Control control) { return values[size_t(control)]; }
    const glm::vec4& operator[](Control control) const { return values[size_t(control)]; }

    void Add(const Posture& other, float factor = 1);
    /// With left and right exchanged.
    Posture Mirrored() const;

    std::array<glm::vec4, size_t(Control::eCount)> values{};
};

}  // namespace fluffin::bake
