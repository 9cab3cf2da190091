#pragma once

#include "platform/Host.h"

namespace fluffin {

/// A see-through card that fades in, for a template that wants to hint at a picture. No game shows one yet.
class PokeTwoHintObj : public Component {
public:
    void SetSpritePosition(Vec2 position) { m_Sprite->SetPosition(position); }
    void SetVisible(bool isVisible) { m_Sprite->SetVisible(isVisible); }
    void SetPaiType(int type) { m_Sprite->SetFrame(type); }
    int GetPaiType() const { return m_Sprite->Frame(); }

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Sprite> m_Sprite;
    float baseAlpha = 0.8f;
};

}  // namespace fluffin
