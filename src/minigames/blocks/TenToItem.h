#pragma once

#include "minigames/blocks/PanelInfo.h"
#include "platform/Host.h"

namespace fluffin {

/// A piece on offer in the block placing game: in the tray, in the hand, or on its way between them.
class TenToItem : public Component {
public:
    /// Builds it from clones of `block`, and lets it rise into the tray.
    void InitializeItems(const PanelInfo& shape, Ref<Sprite> block, Vec2 home);

    const PanelInfo& Shape() const { return m_info; }
    bool isTouchItem() const;
    /// One frame in the hand, where it grows to full size above the finger.
    void FollowObject();
    void BackDefaultPosition();
    /// The centre of the top left cell of its bounding box, at full size.
    Vec2 GetFirstArrayPosition() const;

private:
    void OnUpdate() override;

    /// From its centre to that of its top left cell.
    Vec2 Corner() const;
    void SetScale(float scale);

    PanelInfo m_info;
    Vec2 m_BasePosition{0};
    bool m_isFlyingHome = false;
};

}  // namespace fluffin
