#pragma once

#include <string_view>

#include "frame/ui/WindowAttachment.h"

namespace fluffin {

/// The walk's message dialog, with two buttons or one. There is one for the whole run, hidden between uses.
///
/// To show it: `SetAllVisible(true)`, a button mode, its texts, `WindowMinimumSizeSet`, and then open it.
class CommonWindow : public WindowAttachment {
public:
    /// Switches the frame and the two side buttons.
    void SetAllVisible(bool isVisible);
    void SetSingleButtonMode() { SetButtonMode(true); }
    void SetDualButtonMode() { SetButtonMode(false); }

    void SetWindowText(std::string_view message);
    void SetWindowText(std::string_view message, std::string_view centerCaption);
    void SetWindowText(std::string_view message, std::string_view leftCaption, std::string_view rightCaption);

    /// There are not enough leads.
    void TXT_HEART_EMPTY_SINGLE();
    /// Walk on without leads?
    void TXT_CONITNUE_QUES();
    /// Give up the walk?
    void TXT_RETIRE_TXT();
    /// More leads are needed; it keeps the title.
    void TXT_LEAD_WORTH();

    bool TouchLeftButton();
    bool TouchRightButton();
    bool TouchCenterButton();

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void SetButtonMode(bool isSingle);

    Ref<TextSprite> m_CommonWindowTitleText;
    Ref<TextSprite> m_CommonWindowText;
    Ref<Sprite> m_CommonLeftButton;
    Ref<Sprite> m_CommonRightButton;
    Ref<Sprite> m_CommonCenterButton;
    Ref<TextSprite> m_CommonLeftButtonText;
    Ref<TextSprite> m_CommonRightButtonText;
    Ref<TextSprite> m_CommonCenterButtonText;
};

}  // namespace fluffin
