#pragma once

#include "frame/ui/WindowAttachment.h"
#include "platform/time/DateTime.h"

namespace fluffin {

/// Announces the event of September 2016 and, on its last day, its present. Its owner polls `isEnd`.
class SpecialEventManager : public WindowAttachment {
public:
    /// Whether to make the window at that device time. On the last day this also gives the present, once.
    static bool isViewSpecialEvent(DateTime time);

    bool isEnd() const { return m_Sequnece == Step::eFinished; }

private:
    enum class Step { eNotice = 10, ePresent = 15, eOpening = 30, eWaitInput = 35, eClosing = 40, eFinished = 100 };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    /// Shared, because the check chooses the picture before there is a window.
    static inline Step m_Sequnece = Step::eNotice;

    Ref<Sprite> m_Image;
    Ref<Sprite> m_CloseButton;
};

}  // namespace fluffin
