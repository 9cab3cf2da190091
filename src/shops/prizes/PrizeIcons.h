#pragma once

#include <vector>

#include "frame/consts/Items.h"
#include "frame/consts/ToInt.h"
#include "platform/Host.h"
#include "platform/core/Math.h"

namespace fluffin {

/// Of the pictures for each item type, shows only that of `type`, with the item's frame. None for no such type.
inline Ref<Sprite> ShowItemIcon(const std::vector<Ref<Sprite>>& icons, Consts::eItemTypes type, int code) {
    Ref<Sprite> shown;
    for (int index = 0; index < std::ssize(icons); ++index) {
        icons.at(index)->SetVisible(index == ToInt(type));
        if (index == ToInt(type)) shown = icons.at(index);
    }
    if (shown) shown->SetFrame(code);
    return shown;
}

}  // namespace fluffin
