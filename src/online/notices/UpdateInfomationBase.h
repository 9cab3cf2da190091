#pragma once

#include "frame/ui/WindowAttachment.h"
#include "online/notices/UpdateInfoRecord.h"

namespace fluffin {

/// What the windows of the built-in notices share: a title, a text, a close button and a box to tick.
class UpdateInfomationBase : public WindowAttachment {
public:
    virtual void Initialize(const UpdateInfoRecord& notice);
    void SetVisible(bool isVis);
    void CheckMarkVisible(bool isVis) { m_CheckMark->SetVisible(isVis); }
    bool isTicked() const { return m_CheckMark->isVisible(); }
    bool isTouchCloseButton();
    /// Toggles the tick.
    bool isTouchCheclMark();

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<TextSprite> m_WindowTitleText;
    Ref<TextSprite> m_WindowText;
    Ref<Sprite> m_CloseButton;
    Ref<Sprite> m_Alpha;
    Ref<Sprite> m_CheckMark;
    Ref<Sprite> m_CheckMarkBox;
};

class UpdateInfomationTypeMiniGame : public UpdateInfomationBase {};

/// Adds the names and framed pictures of two breeds.
class UpdateInfomationTypePet : public UpdateInfomationBase {
public:
    void Initialize(const UpdateInfoRecord& notice) override;

private:
    void Bind(Fields& fields) override;

    std::array<Ref<TextSprite>, 2> m_DecoTexts;
    std::array<Ref<Sprite>, 2> m_Decos;
    std::array<Ref<Sprite>, 2> m_Portraits;
};

}  // namespace fluffin
