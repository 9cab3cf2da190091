#pragma once

#include <array>
#include "frame/ui/ButtonPage.h"

namespace fluffin {

/// The guide to the presents that the pet brings.
class GreatGuideWindow : public ButtonPage {
public:
    static constexpr int GUIDE_NUM = 15;
    static constexpr int SUB_TITLE_NUM = 3;

    /// Offers the back button in every window made from now on.
    static void BackButtonEnable() { m_isBackEnable = true; }

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    bool isBackOffered() const override { return m_isBackEnable; }

    static inline bool m_isBackEnable = false;

    Ref<TextSprite> m_WindowTitleText;
    std::array<Ref<TextSprite>, GUIDE_NUM> m_MiniSubTitle;
    std::array<Ref<TextSprite>, GUIDE_NUM> m_MiniSubText;
    std::array<Ref<TextSprite>, SUB_TITLE_NUM> m_SubTitleText;
};

}  // namespace fluffin
