#pragma once

#include <string_view>

#include "frame/ui/WindowAttachment.h"

namespace fluffin {

/// One question. It starts shut; its owner opens it, polls the buttons, closes it and destroys it.
class YesNoJudgeWindow : public WindowAttachment {
public:
    void Initialize(std::string_view title, std::string_view message);

    /// Yes.
    bool TouchLeftButton();
    /// No.
    bool TouchRightButton();

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    Ref<TextSprite> m_WindowTitleText;
    Ref<TextSprite> m_WindowText;
    Ref<Sprite> m_LeftButton;
    Ref<Sprite> m_RightButton;
};

}  // namespace fluffin
