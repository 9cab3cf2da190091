#pragma once

#include <array>
#include <string_view>

#include "frame/ui/ScrollPage.h"
#include "platform/sprites/TextSprite.h"

namespace fluffin {

/// The guide to the presents that the pet brings. Every frame its owner calls `MoveWindow` and asks both buttons.
class GreatGuideWindow : public ScrollPage {
public:
    static constexpr int GUIDE_NUM = 15;
    static constexpr int SUB_TITLE_NUM = 3;

    /// Offers the back button in every window made from now on.
    static void BackButtonEnable() { m_isBackEnable = true; }

    bool TouchButton();
    bool TouchBackButton();
    void SetEnterButtonTextChange(std::string_view text) { m_ButtonText->SetText(text); }

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    static inline bool m_isBackEnable = false;

    Ref<TextSprite> m_WindowTitleText;
    Ref<Sprite> m_Button;
    Ref<TextSprite> m_ButtonText;
    Ref<Sprite> m_BackButton;
    std::array<Ref<TextSprite>, GUIDE_NUM> m_MiniSubTitle;
    std::array<Ref<TextSprite>, GUIDE_NUM> m_MiniSubText;
    std::array<Ref<TextSprite>, SUB_TITLE_NUM> m_SubTitleText;
};

}  // namespace fluffin
