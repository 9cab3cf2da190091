/*
 * Runs friend registration as a state machine: each call of ExecUpdate does the work of one step
 * and may set the next. An ID goes from the keyboard into the input field, through local checks,
 * then to a backend search whose outcome is polled from flags of MyMobileBackEnd. m_Result decides
 * what the window shows, and i_SetNowWindowMode redraws it after each change of m_Result. Help can
 * be opened from the input or from a failed result, and closing it leads back to the input.
 */
#include "online/friends/FriendWindowManager.h"

#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/consts/Items.h"
#include "frame/consts/Screen.h"
#include "frame/consts/ToInt.h"
#include "online/backend/MyMobileBackEnd.h"
#include "online/friends/FriendHelpManager.h"
#include "platform/core/Strings.h"
#include "platform/input/Keyboard.h"
#include "platform/net/Http.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

using enum Consts::eItemTypes;

/// In Shift_JIS bytes.
constexpr int kIdLength = 10;
// Each row becomes one item of the payment, so a type may appear twice with different codes.
constexpr std::pair<Consts::eItemTypes, int> kPresents[] = {
    {eFOOD, 37}, {eTOYS, 10}, {eBATH, 10}, {eDRUG, 5}, {eDRUG, 6}};

enum MarkFrame { kCatMark = 2, kDogMark = 3, kErrorMark = 10 };
enum ButtonFrame { kButton, kButtonHeld };

struct Message {
    TextKey text;
    std::optional<TextKey> advice;
};

/// By `eResult`, from `eSuccess` on.
constexpr std::array<Message, 6> kMessages = {{{TID_FRIEND_010},
                                               {TID_FRIEND_008},
                                               {TID_FRIEND_007, TID_FRIEND_026},
                                               {TID_FRIEND_005, TID_FRIEND_026},
                                               {TID_FRIEND_006, TID_FRIEND_027},
                                               {TID_FRIEND_024}}};

// Removes whole characters from the end until the text fits. Eleven ASCII digits lose one; nine
// digits followed by a two-byte character would take 11 bytes, so that character goes and 9 bytes
// remain.
std::string CutToId(const std::string& typed) {
    std::u32string characters = Strings::DecodeUtf8(Strings::ReplaceAll(typed, "\n", ""));
    while (Strings::ShiftJisByteCount(Strings::EncodeUtf8(characters)) > kIdLength) characters.pop_back();
    return Strings::EncodeUtf8(characters);
}

}  // namespace

REGISTER_COMPONENT(FriendWindowManager);

void FriendWindowManager::Bind(Fields& fields) {
    WindowAttachment::Bind(fields);
    BIND(m_Button, m_ButtonText, m_MainText, m_MainSubText, m_FrinedNumText, m_SubFrame, m_InputFieldSpr,
         m_InputFieldSprText, InputSprNumDefaultText, m_Mark, m_BackButton, m_HelpButton, m_SecurityCode);
}

void FriendWindowManager::OnCreate() {
    Global& player = Global::GetInstance();
    m_FrinedNumText->SetText(MyMobileBackEnd::ShownFriendID());
    m_SecurityCode->SetText(player.GetFunitureSecurityCode());
    i_SetNowWindowMode();
    // The flag is set as the help is queued, so the help opens by itself only the first time.
    if (!player.IsFirstTimeTutorial(Global::FRIEND_TUTORIAL)) {
        player.SetFirstTimeTutotial(Global::FRIEND_TUTORIAL);
        m_Sequense = Step::eOpenHelp;
    }
    DimButton(m_Button);
}

void FriendWindowManager::ExecUpdate() {
    switch (m_Sequense) {
    case Step::eInput:
        return WaitInput();
    case Step::eTyping:
        return Type();
    case Step::eValidate:
        return Validate();
    case Step::eSearching:
        return WaitSearch();
    case Step::eResultShown:
        return WaitResultButtons();
    // Creating the page takes an update of its own; eHelp then moves it and polls its close
    // button.
    case Step::eOpenHelp:
        m_FriendHelpManager = Templates::Instantiate<FriendHelpManager>("Main/Component/FriendHelpManager");
        m_FriendHelpManager->Owner().SetParent(Owner());
        m_Sequense = Step::eHelp;
        return;
    case Step::eHelp:
        m_FriendHelpManager->MoveWindow();
        if (m_FriendHelpManager->TouchCloseButton()) m_Sequense = Step::eCloseHelp;
        return;
    case Step::eCloseHelp:
        m_FriendHelpManager.Destroy();
        return ReturnToInput();
    case Step::eBackToInput:
        return ReturnToInput();
    case Step::eCancelled:
    case Step::eRegistered:
        return;
    }
}

// Measures the keyboard's text, not the field's, which is why m_MyKeyboard is kept after typing
// ends. Until a keyboard has been opened the count is 0. Nine ASCII digits give false, ten give
// true.
bool FriendWindowManager::isTenJustString() const {
    const int bytes = m_MyKeyboard ? Strings::ShiftJisByteCount(m_MyKeyboard->Text()) : 0;
    Log::Line("Byte : {}", bytes);
    return bytes >= kIdLength;
}

void FriendWindowManager::WaitInput() {
    const std::string& input = m_InputFieldSprText->Text();
    SetButtonTint(m_Button, input.empty() ? Consts::DONT_TOUCH_COLOR : Consts::DEFAULT_COLOR);
    // The emptiness test comes first, so the button is not even polled while the field is empty.
    // The else-if chain lets at most one control act per update.
    if (!input.empty() && TouchButton()) {
        m_Sequense = Step::eValidate;
    } else if (isReleasedOver(m_InputFieldSpr)) {
        m_MyKeyboard = Keyboard::Open(input, Keyboard::Kind::eNumberPad);
        m_Sequense = Step::eTyping;
    } else if (TouchBackButton()) {
        m_Sequense = Step::eCancelled;
    } else if (TintButton(m_HelpButton, kSilent)) {
        m_Sequense = Step::eOpenHelp;
    }
}

void FriendWindowManager::Type() {
    if (m_MyKeyboard->isDone()) {
        m_Sequense = Step::eInput;
        return;
    }
    SetInput(CutToId(m_MyKeyboard->Text()));
    // Otherwise a backspace would first have to eat digits that are not shown.
    m_MyKeyboard->SetText(m_InputFieldSprText->Text());
}

void FriendWindowManager::Validate() {
    // The checks run before the search, so an ID that fails one of them never reaches the backend.
    const eResult result = CheckInput();
    if (result != eResult::eSuccess) return ShowResult(result);
    MyMobileBackEnd::SearchFriendID(m_InputFieldSprText->Text());
    m_Sequense = Step::eSearching;
}

FriendWindowManager::eResult FriendWindowManager::CheckInput() const {
    const Global& player = Global::GetInstance();
    const std::string& input = m_InputFieldSprText->Text();
    // The order decides which message wins: a short ID is reported as short even when offline,
    // while the player's own ID typed offline gives the network message.
    if (!isTenJustString()) return eResult::eFailed_DigitSmall;
    if (!Http::isReachable()) return eResult::eFailed_NetworkDisConnect;
    if (input == player.m_FriendID) return eResult::eFailed_MyIDInput;
    if (std::ranges::count(player.m_FriendList, input) > 0) return eResult::eFailed_AlReadyFriendList;
    return eResult::eSuccess;
}

void FriendWindowManager::WaitSearch() {
    if (!MyMobileBackEnd::m_isFriendIDSearchEnd) return;
    // A search that the server refused says nothing of whether the ID exists.
    if (MyMobileBackEnd::m_isFriendIDSearchFailed) return ShowResult(eResult::eFailed_NetworkDisConnect);
    if (!MyMobileBackEnd::m_isFriendIDSearchResult) return ShowResult(eResult::eFailed_FriendNotFound);
    // The friend and the presents that "A new friend has been added" stands for go in one write.
    Global::Payment welcome{.record = [friendId = m_InputFieldSprText->Text()](Global& player) {
        // The ID is captured by value, so this step does not depend on the field, which ShowResult
        // empties.
        player.m_FriendList.push_back(friendId);
    }};
    for (const auto& [type, code] : kPresents) welcome.items.push_back({type, code});
    Global::GetInstance().Pay(welcome);
    ShowResult(eResult::eSuccess);
}

void FriendWindowManager::WaitResultButtons() {
    // After a success the main button is the only way on, and the search result is reset before
    // the owner can see the end. After a failure both the main and the back button return to the
    // input.
    if (m_Result == eResult::eSuccess) {
        if (!TouchButton()) return;
        MyMobileBackEnd::SetFriendIDSearchResult(false);
        m_Sequense = Step::eRegistered;
    } else if (TouchButton() || TouchBackButton()) {
        m_Sequense = Step::eBackToInput;
    } else if (TintButton(m_HelpButton, kSilent)) {
        m_Sequense = Step::eOpenHelp;
    }
}

void FriendWindowManager::ReturnToInput() {
    // Must be cleared before the redraw, which chooses input mode by eNone. A failure shown before
    // the help was opened is dropped here too.
    m_Result = eResult::eNone;
    i_SetNowWindowMode();
    m_Sequense = Step::eInput;
}

void FriendWindowManager::ShowResult(eResult result) {
    // Set before the redraw, which reads it. The field is emptied next, so callers must have
    // finished with the typed ID.
    m_Result = result;
    SetInput("");
    i_SetNowWindowMode();
    m_Sequense = Step::eResultShown;
}

void FriendWindowManager::i_SetNowWindowMode() {
    const bool isInput = m_Result == eResult::eNone;
    const bool isSuccess = m_Result == eResult::eSuccess;
    m_SubFrame->SetVisible(isInput);
    m_Mark->SetVisible(!isInput);
    // Relies on SetIsCat having been called before a success is shown. In input mode the frame is
    // set too, but the mark is hidden.
    m_Mark->SetFrame(!isSuccess ? kErrorMark : m_isCat ? kCatMark : kDogMark);
    m_BackButton->SetVisible(!isSuccess);
    m_HelpButton->SetVisible(!isSuccess);
    m_ButtonText->SetText(Text(isInput ? TID_FRIEND_004 : isSuccess ? TID_FRIEND_011 : TID_FRIEND_025));
    m_MainText->SetText("");
    m_MainSubText->SetVisible(false);
    if (isInput) return;

    // eSuccess is 1, so eFailed_DigitSmall, 6, gives index 5, the last row. A new result needs a
    // row at the matching place, or at() throws. The return above keeps out eNone, which would
    // give -1.
    const Message& message = kMessages.at(ToInt(m_Result) - ToInt(eResult::eSuccess));
    m_MainText->SetText(Text(message.text));
    m_MainSubText->SetVisible(message.advice.has_value());
    if (message.advice) m_MainSubText->SetText(Text(*message.advice));
}

void FriendWindowManager::SetInput(const std::string& text) {
    m_InputFieldSprText->SetText(text);
    // The default text stands in for the input and shows only while the field is empty.
    InputSprNumDefaultText->SetVisible(text.empty());
}

bool FriendWindowManager::TouchButton() {
    return FrameButton(m_Button, kButton, kButtonHeld, kSilent);
}

bool FriendWindowManager::TouchBackButton() {
    return CloseButton(m_BackButton);
}

}  // namespace fluffin
