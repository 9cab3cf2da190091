#pragma once

#include "frame/ui/ScrollPage.h"

namespace fluffin {

/// The game centre's help. On the first visit it closes only by the button at its end.
class TutoialGameCenterWindow : public ScrollPage {
public:
    bool TouchButton();
    bool TouchBackButton();
    void BackButtonEnable() { m_BackButton->SetAlpha(1); }

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    Ref<Sprite> m_Meta;
    Ref<Sprite> m_Button;
    Ref<Sprite> m_BackButton;
};

}  // namespace fluffin
