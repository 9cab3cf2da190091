/*
 * Adds a close button and a language-dependent last picture to a scrolling page; the owner moves
 * the page and polls TouchCloseButton on each update.
 */
#include "online/friends/FriendHelpManager.h"

#include "frame/Controls.h"

namespace fluffin {
namespace {

/// The last picture shows the button with its caption.
constexpr int kJapaneseEntryFrame = 14;
constexpr int kEnglishEntryFrame = 15;

}  // namespace

REGISTER_COMPONENT(FriendHelpManager);

void FriendHelpManager::Bind(Fields& fields) {
    ScrollPage::Bind(fields);
    BIND(m_SubIcons, m_CloseButton);
}

void FriendHelpManager::OnCreate() {
    ScrollPage::OnCreate();
    // Only the last icon depends on the language, so the others keep their frames.
    m_SubIcons.back()->SetFrame(Application::isJapanese() ? kJapaneseEntryFrame : kEnglishEntryFrame);
}

bool FriendHelpManager::TouchCloseButton() {
    return TintButton(m_CloseButton, kSilent);
}

}  // namespace fluffin
