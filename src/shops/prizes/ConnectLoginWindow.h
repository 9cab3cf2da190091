#pragma once

#include <optional>

#include "frame/ui/WindowAttachment.h"
#include "shops/prizes/ConnectLoginRecord.h"
#include "shops/prizes/WheelLottery.h"

namespace fluffin {

/// Rewards a player who comes day after day: with more coins for five days, and from then on with the roulette.
///
/// If `isDuringCheck`, the owner creates it and asks `CheckLoginBonus`; if that holds too, it calls `StartAction`,
/// waits for `isEnd` and shows the present.
class ConnectLoginWindow : public WindowAttachment {
public:
    enum class ePRESENT_TYPE { eNONE, eCOIN, eWHEEL_GAME };

    /// Whether the campaign runs today, and this run of the game has yet to check.
    static bool isDuringCheck();
    /// Records today's login and grants its coins, or on a roulette's day draws the turn and grants its prize. False
    /// when today does not count, or has counted already.
    bool CheckLoginBonus(bool isCat);

    void StartAction() { m_Sequense = Step::eOpening; }
    bool isEnd() const { return m_Sequense == Step::eFinished; }
    ePRESENT_TYPE GetPresentType() const { return m_PresentType; }
    int GetCoinNum() const { return m_GetCoinNum; }
    /// The roulette's turn that today paid, or none when today's present had been paid before this run.
    const std::optional<WheelSpin>& GetSpin() const { return m_Spin; }

private:
    enum class Step { eIdle = 0, eOpening = 5, eWaitTouch = 10, eClosing = 20, eFinished = 1000 };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void i_TextUpdate(int day);

    static inline bool m_OneCheckEnd = false;
    static inline bool m_LastDay = false;

    Ref<Sprite> m_Dim;
    Ref<TextSprite> m_WindowText;
    Ref<TextSprite> m_WindowTextSub1;
    Ref<TextSprite> m_WindowTextSub2;
    ConnectLoginRecord m_Record;
    ePRESENT_TYPE m_PresentType = ePRESENT_TYPE::eNONE;
    int m_GetCoinNum = 0;
    std::optional<WheelSpin> m_Spin;
    Step m_Sequense = Step::eIdle;
};

}  // namespace fluffin
