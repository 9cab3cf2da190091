#pragma once

#include "platform/Host.h"

namespace fluffin {

/// A chain of arrows that shows the way on the first walk.
class TutorialRootArrow : public Component {
public:
    /// Puts an arrow between each two neighbours of the route.
    void SetUpperArrows(const std::vector<Ref<Sprite>>& route);
    void SetArrowsAlpha(float alpha);

private:
    void Bind(Fields& fields) override { BIND(m_ArrowBase); }

    Ref<Sprite> m_ArrowBase;
    std::vector<Ref<Sprite>> m_TutorialRootArrowWindow;
};

}  // namespace fluffin
