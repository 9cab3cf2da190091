#pragma once

#include "frame/ui/WindowAttachment.h"

namespace fluffin {

/// Offers a day of all games for a lead. Sunday's notice is the same window with other words.
class MiniGameFreeTimeWindow : public WindowAttachment {
public:
    bool TouchBackButton();
    bool TouchEnterButton();

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    Ref<Sprite> m_BackButton;
    Ref<Sprite> m_EnterButton;
    Ref<TextSprite> m_EnterButtonText;
    Ref<Sprite> m_EnterButtonValueType;  ///< The lead; the notice has none.
};

}  // namespace fluffin
