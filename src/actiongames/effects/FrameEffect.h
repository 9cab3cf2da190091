#pragma once

#include "platform/Host.h"

namespace fluffin {

/// Plays the frames of one sprite once, from frame 0, and never skips one.
class FrameEffect : public Component {
public:
    /// Starts it there, or starts it again.
    void Initialize(Vec2 position);
    bool isPlaying() const { return isPlay; }

protected:
    FrameEffect(float ticksPerFrame, int lastFrame) : EFFECTMAX_FRAME_INDEX(lastFrame), EFFECT_SPEED(ticksPerFrame) {}

    void Bind(Fields& fields) override;
    /// The last frame has had its time.
    virtual void Finish() = 0;

    Ref<Sprite> m_EffectSpr;
    int EFFECTMAX_FRAME_INDEX;

private:
    void OnCreate() override;
    void OnUpdate() override;

    const float EFFECT_SPEED;
    float m_FrameRate = 0;  ///< Ticks towards the next frame.
    bool isPlay = false;
};

}  // namespace fluffin
