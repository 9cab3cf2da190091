#pragma once

#include <optional>
#include <span>

#include "platform/sprites/Sprite.h"

namespace fluffin {

/// The index of the first visible sprite under the pointer.
std::optional<int> PieceUnderPointer(std::span<const Ref<Sprite>> pieces);
void HidePieces(std::span<const Ref<Sprite>> pieces);

}  // namespace fluffin
