#pragma once

#include <array>
#include <vector>

#include "frame/ui/WindowAttachment.h"
#include "texts/Text.h"

namespace fluffin {

/// A picture book of hints, turned by its arrows or a swipe. Its neighbouring pages wait just off the screen.
class GameHint : public WindowAttachment {
public:
    /// Fills the book for `Global::HOMEMENU_TUTORIAL` or `Global::OSAMPO_TUTORIAL`; any other flag leaves it empty.
    void Intialize(int open);
    void SetGameHintWindowOpenAction();
    bool isEnd() const { return m_Seq == Step::eFinished; }

private:
    enum class Step { eClosed = -1, eWaitInput = 0, eTurning = 10, eOpening = 30, eClosing = 35, eFinished = 100 };

    struct Hint {
        int picture;
        TextKey text;
    };

    static constexpr int kSlots = 3;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void ReadInput();
    /// `direction` is 1 for the next page and -1 for the one before.
    void StartTurn(int direction);
    void Turn();
    void ShowPages();
    bool hasPage(int index) const { return index >= 0 && index < std::ssize(m_Book); }

    // From left to right.
    std::array<Ref<Sprite>, kSlots> m_Pages;
    std::array<Ref<Sprite>, kSlots> m_Pictures;
    std::array<Ref<TextSprite>, kSlots> m_Texts;
    std::array<Ref<TextSprite>, kSlots> m_Titles;
    Ref<Sprite> m_HintField;
    Ref<Object> m_Controls;
    Ref<Sprite> m_LeftArrow;
    Ref<Sprite> m_RightArrow;
    Ref<Sprite> m_CloseButton;

    std::vector<Hint> m_Book;
    int bookIndex = 0;
    Step m_Seq = Step::eClosed;
    int m_Direction = 0;
    float m_TurnTicks = 0;
    float m_SwipeStart = 0;
};

}  // namespace fluffin
