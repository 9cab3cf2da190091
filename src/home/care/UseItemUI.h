#pragma once

#include "frame/consts/Items.h"
#include "platform/Host.h"
#include "platform/core/Math.h"

namespace fluffin {

/// The tray of the care screens: the selected item, its neighbours, a gauge and the buttons. It decides nothing.
class UseItemUI : public Component {
public:
    /// Empties the tray for items of that type, with its gauge at `value`.
    void Initialize(Consts::eItemTypes type, float value);
    /// Lets the gauge slide to the value, unless it is on its way there.
    void GaugeUpdate(float target);

    /// A negative code shows nothing.
    void SetSelectItem(int code, int count) { Show(*m_UseIcon, *m_UseIconText, code, count); }
    void SetSelectDummyLeftItem(int code, int count) {
        Show(*m_UseDummyLeftIcon, *m_UseDummyLeftIconText, code, count);
    }
    void SetSelectDummyRightItem(int code, int count) {
        Show(*m_UseDummyRightIcon, *m_UseDummyRightIconText, code, count);
    }
    void SetLeftArrowVisible(bool isVisible) { m_LeftArrow->SetVisible(isVisible); }
    void SetRightArrowVisible(bool isVisible) { m_RightArrow->SetVisible(isVisible); }
    void SetItemVisible(bool isVisible) { m_UseIcon->SetVisible(isVisible); }
    /// Takes the icon out of the hand and puts it back on the tray.
    void ReleaseHand();

    void SetWashGaugeVisible(bool isVisible) { m_WashGaugeFrame->SetVisible(isVisible); }
    bool isWashGaugeVisible() const { return m_WashGaugeFrame->isVisible(); }
    void SetWashGaugeRate(float rate) { m_WashGauge->SetClipRect({0, 0, 1, Clamp01(rate)}); }

    /// One frame of dragging the icon; true in the frame in which it is let go.
    bool ExecCatchItem() { return ExecCarchItemforShower() && !m_IsCatch; }
    /// The same, but also true in every frame in which the icon is carried.
    bool ExecCarchItemforShower();
    /// How far the icon was carried in this frame.
    float GetDistance() const { return distance; }
    bool CheckCatchItem() const { return m_IsCatch; }

    bool TouchCloseButton();
    bool TouchItemButton();
    bool TouchLeftArrowButton() { return TouchArrow(m_LeftArrow); }
    bool TouchRightArrowButton() { return TouchArrow(m_RightArrow); }
    /// The wheel turns the row as the arrows do, an item a notch: down or right is the left arrow, bringing in the
    /// right neighbour. 1 for that arrow, -1 for the other, 0 while the arrow of that way is hidden or the icon is
    /// carried. A touchpad's fractions add up to notches.
    int TurnWheel();

private:
    static void Show(Sprite& icon, TextSprite& stock, int code, int count);
    static bool TouchArrow(Ref<Sprite> arrow);

    void Bind(Fields& fields) override;
    void OnCreate() override { m_USEITEM_BASE_POS = m_UseIcon->Position(); }
    void OnUpdate() override;
    void GaugeSet(float value);

    Ref<Sprite> m_UseIcon, m_UseDummyLeftIcon, m_UseDummyRightIcon;
    Ref<TextSprite> m_UseIconText, m_UseDummyLeftIconText, m_UseDummyRightIconText;
    Ref<Sprite> m_LeftArrow, m_RightArrow, m_ItemButton, m_CloseButton;
    Ref<TextSprite> m_ItemIconText, m_GaugeText, m_GaugePercentText;
    Ref<ClipSprite> m_Gauge, m_WashGauge;
    Ref<Sprite> m_WashGaugeFrame;

    Vec2 m_USEITEM_BASE_POS{0};
    bool m_IsCatch = false;
    float distance = 0;
    float m_WheelNotches = 0;
    float PrevGaugeNum = 0;
    float TargetGaugeNum = 0;
    float m_StepCount = 0;
    bool m_flagGaugeAnimation = false;
};

}  // namespace fluffin
