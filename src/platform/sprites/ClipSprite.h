#pragma once

#include "platform/sprites/Sprite.h"

namespace fluffin {

/// A sprite that shows only a part of itself, as a gauge does.
class ClipSprite : public Sprite {
public:
    /// In fractions from the bottom left.
    Rect ClipRect() const { return m_Clip; }
    void SetClipRect(Rect fractions) { m_Clip = fractions; }

    void Draw(SpriteBatch& batch) const override { DrawPart(batch, m_Clip); }

private:
    void Bind(Fields& fields) override;

    Rect m_Clip{0, 0, 1, 1};
};

/// While it is shown, every sprite of its clip layer is drawn only inside its rectangle.
class ClipArea : public Sprite {
public:
    static constexpr int kOff = -1;

    int ClipLayer() const { return m_ClipLayer; }
    void SetClipLayer(int layer) { m_ClipLayer = layer; }

private:
    void Bind(Fields& fields) override;

    int m_ClipLayer = kOff;
};

}  // namespace fluffin
