#pragma once

#include "frame/ui/buttons/SpriteButton.h"

namespace fluffin {

/// A button that follows the pointer while it is held.
class DragableButton : public SpriteButton {
public:
    explicit DragableButton(Ref<Sprite> sprite) : SpriteButton(sprite) { m_DragEenable = true; }

private:
    void OnButtonDrag(Vec2 position) override { m_Sprite->SetPosition(position); }
};

}  // namespace fluffin
