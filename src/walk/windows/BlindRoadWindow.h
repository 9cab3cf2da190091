#pragma once

#include <vector>

#include "frame/ui/WindowAttachment.h"

namespace fluffin {

class Haul;

/// At a dead end: shows what is at stake, and offers to go on for a lead. A second panel says that none is left.
class BlindRoadWindow : public WindowAttachment {
public:
    void SetGiftBoxs(const Haul& haul);
    /// Unless it is on the move already, it grows by itself, or shrinks by itself and then removes itself.
    void SetWindowAugument() { StartMoving(Step::eOpening); }
    void SetWindowContract() { StartMoving(Step::eClosing); }
    bool isNoAction() const { return m_Seq == Step::eIdle; }

    bool TouchOneMoreButton();
    bool TouchGiveupButton();
    Vec2 OneMoreButtonPosition() const { return m_OneMoreButton->Position(); }

    // The panel about leads.
    bool EmptyWindowAugMent() { return m_LeadEmptyWindow->WindowAugMent(); }
    bool EmptyWindowContract() { return m_LeadEmptyWindow->WindowContract(); }
    bool TouchCloseButton();
    bool TouchBackHomeButton();

private:
    enum class Step { eIdle = 0, eOpening = 10, eClosing = 20 };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void StartMoving(Step step);
    void ShowCoins(const Haul& haul);
    void ShowStepItem(bool isFound);

    Ref<Sprite> m_OneMoreButton;
    Ref<Sprite> m_GiveupButton;
    Ref<TextSprite> m_GoldCoinText;
    Ref<TextSprite> m_SilverCoinText;
    Ref<TextSprite> m_CoinText;
    Ref<TextSprite> m_DiamondText;
    Ref<Sprite> m_DiaMondSilhouette;
    std::vector<Ref<Sprite>> m_PresentBoxs;
    std::vector<Ref<Sprite>> m_PresentBoxSilhouettes;
    Ref<Sprite> m_SpecialItem;
    Ref<Sprite> m_SpecialItemSilhouette;
    Ref<WindowAttachment> m_LeadEmptyWindow;
    Ref<TextSprite> m_LeadEmptyNumText;
    Ref<Sprite> m_LeadEmptyCloseButton;
    Ref<Sprite> m_LeadEmptyBackHomeButton;
    Step m_Seq = Step::eIdle;
};

}  // namespace fluffin
