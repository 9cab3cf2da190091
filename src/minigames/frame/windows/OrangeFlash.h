#pragma once

#include "platform/Host.h"

namespace fluffin {

/// Lets the text of its object glow between red and orange.
class OrangeFlash : public Component {
public:
    /// Switching it off restores the text's own colour at once.
    void SetFlashAnimeEnable(bool isEnable);

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    float m_DegreesPerTick = 6;
    float m_GreenSwing = 60;

    Ref<TextSprite> m_Text;
    bool m_isFlashAnimationEnable = false;
    Color m_DefaultColor;
    float m_Count = 0;  ///< Degrees.
};

}  // namespace fluffin
