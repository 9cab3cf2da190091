#pragma once

#include <vector>

#include "frame/ui/Scroller.h"
#include "frame/ui/WindowAttachment.h"

namespace fluffin {

class ScroolBar;
class SkillButton;

/// Lists the tricks that the pet has learned. The owner opens it, polls it, shuts it and destroys it.
class CommnadListWindow : public WindowAttachment {
public:
    /// Fills the list with the first `learned` tricks.
    void Initialize(int learned);
    /// One frame of scrolling.
    void ScroolCheck();
    bool TouchBackButton();

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

    Ref<Object> m_ButtonRoot;
    Ref<SkillButton> m_SkillButton;
    Ref<Sprite> m_BackButton;
    Ref<ClipArea> m_AreaClip;
    Ref<ScroolBar> m_ScroolBar;
    std::vector<Ref<SkillButton>> m_SkillButtonList;
    Scroller m_Scroller{Scroller::kLongGlide};
};

}  // namespace fluffin
