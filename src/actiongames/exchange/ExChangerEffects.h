#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The puff of a removed block: runs through its sprite's frames once and destroys itself.
class ExChangerEffects : public Component {
private:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    int EndFrameIndex = 0;
    float SliceFrameTime = 0;  ///< Ticks a frame.
    float m_ProductTime = 0;
};

}  // namespace fluffin
