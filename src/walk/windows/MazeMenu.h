#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The walk's status bar: leads, what has been found so far, and the stop and settings buttons.
class MazeMenu : public Component {
public:
    /// Empties the counters of the finds.
    void Initialize();
    void SetLeadText(int leads);
    void SetCoinText(int coins);
    void SetItemText(int giftBoxes);

    bool TouchStopButton();
    bool TouchSettingButton();

    /// Sends a lead flying from its counter to that point.
    void SetLeadIconFlyInit(Vec2 target);
    /// One frame of the flight; true when there is none.
    bool EndLeadIconFlyProduction();

private:
    enum class Flight { eIdle = 0, eFlying = 5, eFading = 10 };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void GoTo(Flight step);

    Ref<Sprite> m_SettingButton;
    Ref<Sprite> m_StopButton;
    Ref<Sprite> m_LeadEff;
    Ref<TextSprite> LeadText;
    Ref<TextSprite> CoinText;
    Ref<TextSprite> BoxText;
    Vec2 LeadBasePos{0};
    Vec2 targetPos{0};
    Flight m_FlyLeadActionSeq = Flight::eIdle;
    float m_FlyLeadCnt = 0;
};

}  // namespace fluffin
