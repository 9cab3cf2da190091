/*
 * Shows a short book of hints through three page slots, of which the middle one is on screen.
 * Intialize fills the book and SetGameHintWindowOpenAction starts the opening; from then on
 * OnUpdate moves m_Seq through waiting, turning and closing until isEnd is true. A turn slides all
 * the slots by one page, then ShowPages puts them back and refills them around the new bookIndex.
 * Three slots are thus enough for a book of any length.
 */
#include "frame/help/GameHint.h"

#include "frame/Controls.h"
#include "frame/player/Lessons.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr int kCentre = 1;
constexpr float kPageSpacing = kVirtualSize.x;
constexpr float PAGE_SCROOL_SPEED = 10;  // ticks per turn
constexpr float kSwipeLength = 100;

}  // namespace

REGISTER_COMPONENT(GameHint);

void GameHint::Bind(Fields& fields) {
    WindowAttachment::Bind(fields);
    BIND(m_Pages, m_Pictures, m_Texts, m_Titles, m_HintField, m_Controls, m_LeftArrow, m_RightArrow, m_CloseButton);
}

void GameHint::OnCreate() {
    BaseSizeSet();
    WindowMinimumSizeSet();
}

void GameHint::Intialize(int open) {
    // With any other flag the book stays empty, and ShowPages then hides all the slots and both
    // arrows.
    m_Book.clear();
    std::string_view title;
    if (open == Lessons::HOMEMENU_TUTORIAL) {
        title = Text(TID_GAMEHINT_TITLE_000);
        m_Book = {{0, TID_GAMEHINT_001}, {1, TID_GAMEHINT_002}};
    } else if (open == Lessons::OSAMPO_TUTORIAL) {
        title = Text(TID_GAMEHINT_TITLE_001);
        m_Book = {{2, TID_GAMEHINT_003}, {3, TID_GAMEHINT_004}};
    }
    for (const Ref<TextSprite>& label : m_Titles) label->SetText(title);
    bookIndex = 0;
    ShowPages();
}

void GameHint::SetGameHintWindowOpenAction() {
    m_HintField->SetVisible(true);
    m_Seq = Step::eOpening;
}

void GameHint::OnUpdate() {
    // Noted in every step, so that ReadInput has a starting point even for a press made while a
    // page was still turning.
    if (Input::isPressed()) m_SwipeStart = Input::Position().x;
    switch (m_Seq) {
    case Step::eWaitInput:
        ReadInput();
        break;
    case Step::eTurning:
        Turn();
        break;
    case Step::eClosed:
    case Step::eFinished:
        break;
    // Only eOpening and eClosing come here.
    default:
        switch (OpenOrClose(*this, m_Seq, Step::eWaitInput, Step::eFinished)) {
        case WindowStep::eOpened:
            // The controls come on only once the window has opened, and ReadInput switches them
            // off again as closing begins.
            m_Controls->SetActive(true);
            break;
        case WindowStep::eClosed:
            m_HintField->SetVisible(false);
            break;
        default:
            break;
        }
        break;
    }
}

void GameHint::ReadInput() {
    const float swipe = Input::Position().x - m_SwipeStart;
    // The swipe is tested before the buttons, so a release after a long drag turns the page even
    // if it ends on an arrow.
    if (Input::isReleased() && std::abs(swipe) >= kSwipeLength) {
        // Dragging to the left pulls in the page on the right, which is the next one.
        StartTurn(swipe < 0 ? 1 : -1);
    } else if (m_LeftArrow->isVisible() && TintButton(m_LeftArrow)) {
        StartTurn(-1);
    } else if (m_RightArrow->isVisible() && TintButton(m_RightArrow)) {
        StartTurn(1);
    } else if (TintButton(m_CloseButton)) {
        m_Controls->SetActive(false);
        m_Seq = Step::eClosing;
    }
}

void GameHint::StartTurn(int direction) {
    // At either end of the book the request is dropped and the step stays eWaitInput.
    if (!hasPage(bookIndex + direction)) return;
    m_Direction = direction;
    m_TurnTicks = 0;
    m_Seq = Step::eTurning;
}

void GameHint::Turn() {
    // The pages move against the direction of reading, a tenth of the spacing per tick, which adds
    // up to one whole page in 10 ticks.
    for (const Ref<Sprite>& page : m_Pages) page->Move({-m_Direction * kPageSpacing / PAGE_SCROOL_SPEED, 0});
    if (!CountTicks(m_TurnTicks, PAGE_SCROOL_SPEED)) return;
    bookIndex += m_Direction;
    ShowPages();
    m_Seq = Step::eWaitInput;
}

void GameHint::ShowPages() {
    for (int slot = 0; slot < kSlots; ++slot) {
        // At bookIndex 0 in a book of two, the slots stand for pages -1, 0 and 1: the left one is
        // hidden and the others are filled.
        const int index = bookIndex + slot - kCentre;
        m_Pages[slot]->SetX((slot - kCentre) * kPageSpacing);
        m_Pages[slot]->SetVisible(hasPage(index));
        if (!hasPage(index)) continue;
        m_Pictures[slot]->SetFrame(m_Book[index].picture);
        m_Texts[slot]->SetText(Text(m_Book[index].text));
    }
    m_LeftArrow->SetVisible(hasPage(bookIndex - 1));
    m_RightArrow->SetVisible(hasPage(bookIndex + 1));
}

}  // namespace fluffin
