#pragma once

#include "frame/ui/WindowAttachment.h"

namespace fluffin {

/// Describes the five special items on a player's first mornings. Its owner polls `isEnd` and then destroys it.
class SpecialItemInfomationWindow : public WindowAttachment {
public:
    bool isEnd() const { return m_Seq == Step::eFinished; }

private:
    enum class Step { eOpening = 0, eWaitInput = 10, eClosing = 20, eFinished = 1000 };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Sprite> m_CloseButton;
    Step m_Seq = Step::eOpening;
};

}  // namespace fluffin
