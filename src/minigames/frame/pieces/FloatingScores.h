#pragma once

#include "platform/Host.h"

namespace fluffin {

/// Points that rise and fade where they were won or lost. Its template is MiniGames/FloatingScores.
class FloatingScores : public Component {
public:
    /// Shows "+30" or "-30"; nothing while all texts are in use.
    void Show(Vec2 position, int points);
    /// One frame of all texts. The game calls it, so that they can stand still with it.
    void Exec();
    void HideAll();

private:
    void Bind(Fields& fields) override;

    struct Floater {
        Ref<TextSprite> text;
        float ticks = 0;
    };

    Ref<TextSprite> m_Original;
    int m_Capacity = 0;
    float m_ShowTicks = 0;
    float m_RisePerFrame = 0;
    std::vector<Floater> m_Floaters;
};

}  // namespace fluffin
