/*
 * Looks up or hides a set of sprites; the lookup skips hidden ones and, where pieces overlap,
 * settles on the lowest index in the span.
 */
#include "minigames/frame/pieces/Pieces.h"

#include "platform/input/Input.h"

namespace fluffin {

std::optional<int> PieceUnderPointer(std::span<const Ref<Sprite>> pieces) {
    for (int index = 0; index < std::ssize(pieces); ++index) {
        if (pieces[index]->isVisible() && pieces[index]->Contains(Input::Position())) return index;
    }
    return std::nullopt;
}

void HidePieces(std::span<const Ref<Sprite>> pieces) {
    for (const Ref<Sprite>& piece : pieces) piece->SetVisible(false);
}

}  // namespace fluffin
