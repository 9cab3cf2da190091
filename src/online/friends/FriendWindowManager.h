#pragma once

#include <memory>

#include "frame/ui/WindowAttachment.h"

namespace fluffin {

class FriendHelpManager;
class Keyboard;

/// Registers a friend by their ten-digit ID, for a present. The owner polls `isEnd` and then destroys the window.
class FriendWindowManager : public WindowAttachment {
public:
    void SetIsCat(bool isCat) { m_isCat = isCat; }
    void ExecUpdate();
    bool isEnd() const { return m_Sequense == Step::eCancelled || isResult(); }
    /// A friend was registered.
    bool isResult() const { return m_Sequense == Step::eRegistered; }
    /// Whether a whole ID has been typed.
    bool isTenJustString() const;

private:
    enum class Step {
        eInput = 0,
        eTyping = 5,
        eValidate = 10,
        eSearching = 50,
        eResultShown = 100,
        eBackToInput = 200,
        eOpenHelp = 500,
        eHelp = 510,
        eCloseHelp = 520,
        eCancelled = 1000,
        eRegistered = 1100,
    };
    enum class eResult {
        eNone,
        eSuccess,
        eFailed_NetworkDisConnect,
        eFailed_FriendNotFound,
        eFailed_MyIDInput,
        eFailed_AlReadyFriendList,
        eFailed_DigitSmall,
    };

    void Bind(Fields& fields) override;
    void OnCreate() override;

    void WaitInput();
    void Type();
    void Validate();
    void WaitSearch();
    void WaitResultButtons();
    void ReturnToInput();
    void ShowResult(eResult result);
    void i_SetNowWindowMode();

    eResult CheckInput() const;
    void SetInput(const std::string& text);
    bool TouchButton();
    bool TouchBackButton();

    Ref<Sprite> m_Button;
    Ref<TextSprite> m_ButtonText;
    Ref<TextSprite> m_MainText;
    Ref<TextSprite> m_MainSubText;
    Ref<TextSprite> m_FrinedNumText;
    /// The parent of all that belongs to the input.
    Ref<Sprite> m_SubFrame;
    Ref<Sprite> m_InputFieldSpr;
    Ref<TextSprite> m_InputFieldSprText;
    Ref<TextSprite> InputSprNumDefaultText;
    Ref<Sprite> m_Mark;
    Ref<Sprite> m_BackButton;
    Ref<Sprite> m_HelpButton;
    Ref<TextSprite> m_SecurityCode;

    Step m_Sequense = Step::eInput;
    eResult m_Result = eResult::eNone;
    std::shared_ptr<Keyboard> m_MyKeyboard;
    Ref<FriendHelpManager> m_FriendHelpManager;
    bool m_isCat = false;
};

}  // namespace fluffin
