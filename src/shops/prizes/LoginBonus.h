#pragma once

#include <vector>

#include "frame/ui/WindowAttachment.h"
#include "platform/time/DateTime.h"

namespace fluffin {

/// Six closed boxes, of which the player opens one.
class LoginBonus : public WindowAttachment {
public:
    /// Starts to open. The day of `time` is recorded as taken once the prize has been granted.
    void BoxOpenProductInit(DateTime time);
    /// One frame; true when the window has closed, and the owner then destroys it.
    bool BoxOpenProduct();

private:
    enum class Step {
        eIdle = 0,
        eOpening = 5,
        eDealing = 10,
        eChoosing = 30,
        eRevealing = 50,
        eGranting = 60,
        eWaitClose = 200,
        eClosing = 300
    };

    void Bind(Fields& fields) override;
    void OnCreate() override;

    void ShuffleBoxes();
    void Deal();
    int TouchItemBox() const;
    void Choose();
    void Reveal();
    void Grant();

    Ref<Sprite> m_CloseButton;
    /// The places, prize pictures and covers, each in the order of the prizes.
    std::vector<Ref<Sprite>> m_ItemBase;
    std::vector<Ref<Sprite>> m_Item;
    std::vector<Ref<Sprite>> m_ItemBox;

    DateTime m_LoginBonusTime;
    Step m_BoxOpenActionSequense = Step::eIdle;
    float m_BoxOpenProductCount = 0;
    int m_SelectBoxItemIndex = 0;
};

}  // namespace fluffin
