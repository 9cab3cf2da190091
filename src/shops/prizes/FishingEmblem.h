#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The medal on which the catch comes to rest, with its name.
class FishingEmblem : public Component {
public:
    void SetVisible(bool isVisible) { m_Emblem->SetVisible(isVisible); }
    void SetEmblemText(std::string_view text) { m_EmblemText->SetText(text); }

private:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    Ref<Sprite> m_Emblem;
    Ref<Sprite> m_BackFlashEffect;
    Ref<TextSprite> m_EmblemText;
    float m_ProductCount = 0;
};

}  // namespace fluffin
