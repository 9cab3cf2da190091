#pragma once

#include "platform/Host.h"

namespace fluffin {

/// A coloured capsule. Those in the drum are moved by the physics alone.
class GachaponBall : public Component {
public:
    static constexpr int kColours = 11;

    /// Counts round the colours.
    void SetColour(int colour) { m_Sprite->SetFrame(kFirstFrame + colour % kColours); }

protected:
    void Bind(Fields& fields) override { BIND(m_Sprite); }

    Ref<Sprite> m_Sprite;

private:
    static constexpr int kFirstFrame = 24;
};

}  // namespace fluffin
