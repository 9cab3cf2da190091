#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/Texture.h"

namespace fluffin {

/// A baked picture. "Home/Bath" comes from art/pictures/Home/Bath.svg.
struct Picture {
    /// Throws when there is none.
    static const Picture& Named(std::string_view name);

    std::string name;
    std::shared_ptr<Texture> texture;
    /// Its part of the texture, in fractions from the top left.
    Rect area{0, 0, 1, 1};
    /// In virtual units.
    Vec2 size{0};
    /// The borders that do not stretch: left, top, right and bottom, in units.
    glm::vec4 slice{0};
    /// Of one colour, margins too, so that it looks the same sent to the GPU at any size.
    bool isUniform = false;
};

/// Pictures by frame number.
struct Sheet {
    /// Throws when there is none.
    static const Sheet& Named(std::string_view name);

    /// Throws for a frame that the sheet lacks.
    const Picture& Frame(int frame) const;

    std::string name;
    std::map<int, std::string> frames;
};

}  // namespace fluffin
