#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The plate on which the player holds one block. A new block lands on it with a puff.
class ExChangeTray : public Component {
public:
    std::optional<int> GetItemID() const { return m_ItemID; }
    /// None empties the plate.
    void SetTrayObjIndex(std::optional<int> kind);

private:
    void Bind(Fields& fields) override;
    void OnCreate() override { SetTrayObjIndex(std::nullopt); }
    void OnUpdate() override;
    bool isExChangeEffect() const { return m_ItemID && m_AnimationFrameCount < m_TrayMaxOffsetFrameIndex; }
    void Show();

    Ref<Sprite> m_TrayObj, m_SmokeEffect, m_FlashEffect;
    int m_TrayMaxOffsetFrameIndex = 0;  ///< The frames of each kind, the first of which shows it at rest.
    float m_TrayAnimationSpeed = 0;     ///< Ticks a frame.

    std::optional<int> m_ItemID;
    int m_AnimationFrameCount = 0;
    float m_FrameTime = 0;
};

}  // namespace fluffin
