/*
 * Spawns a text for each score, lets it rise and fade, and destroys it. Movement depends on the
 * game calling Exec every frame.
 */
#include "minigames/frame/pieces/FloatingScores.h"

#include "frame/Controls.h"

namespace fluffin {

REGISTER_COMPONENT(FloatingScores);

void FloatingScores::Show(Vec2 position, int points) {
    if (std::ssize(m_Floaters) >= m_Capacity) return;

    const Ref<TextSprite> text = Spawn(m_Original, Owner());
    text->SetPosition(position);
    // The sign is always written: 50 shows as "+50".
    text->SetText(fmt::format("{:+}", points));
    m_Floaters.push_back({text});
}

void FloatingScores::Exec() {
    for (Floater& floater : m_Floaters) {
        floater.ticks += Ticks();
        floater.text->Move({0, m_RisePerFrame});
        // With m_ShowTicks at 40, 10 ticks give an alpha of 0.75.
        floater.text->SetAlpha(1 - floater.ticks / m_ShowTicks);
        if (floater.ticks >= m_ShowTicks) floater.text.Destroy();
    }
    // Erased after the loop, because erasing inside would upset the iteration.
    std::erase_if(m_Floaters, [](const Floater& floater) { return !floater.text; });
}

void FloatingScores::HideAll() {
    for (Floater& floater : m_Floaters) floater.text.Destroy();
    m_Floaters.clear();
}

void FloatingScores::Bind(Fields& fields) {
    BIND(m_Original, m_Capacity, m_ShowTicks, m_RisePerFrame);
}

}  // namespace fluffin
