#pragma once

#include "platform/Host.h"

namespace fluffin {

/// One pooled icon, which rises, spins and fades.
class Effect : public Component {
public:
    Effect(std::string name, Ref<AnimatedSprite> icon) : Name(std::move(name)), sprite(icon) {}

    /// Starts at `position` and ends at the height of `target`.
    void PopUp(Vec2 position, Vec2 target);

    const std::string Name;
    const Ref<AnimatedSprite> sprite;
    bool IsAlive = false;

private:
    void OnUpdate() override;

    int Count = 0;
    Vec2 Velocity{0};
};

}  // namespace fluffin
