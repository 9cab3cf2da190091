#pragma once

#include "platform/Host.h"

namespace fluffin {

/// What one cell of the doubling game shows. Its motions are only a picture; nothing waits for them.
class Slide2048Card : public Component {
public:
    void SetHome(Vec2 home);
    /// 0 hides the card.
    void SetMyNumber(int number);
    /// Glides home from there.
    void SetGoAnimation(Vec2 from) { m_Card->SetPosition(from); }
    /// Swells for a moment, on doubling.
    void Pop();

private:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    Ref<Sprite> m_Card;
    Ref<TextSprite> m_CardText;

    Vec2 m_Home{0};
    float m_Scale = 1;
};

}  // namespace fluffin
