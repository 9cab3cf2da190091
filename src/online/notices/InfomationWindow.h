#pragma once

#include <vector>

#include "frame/ui/WindowAttachment.h"
#include "online/notices/InfomationData.h"
#include "platform/scene/Component.h"

namespace fluffin {

/// Shows the downloaded notices one after another; its owner polls the buttons. The class also keeps the run's notices
/// and answers the other screens' questions about campaigns (InfomationWindowCampaigns.cpp).
class InfomationWindow : public WindowAttachment {
public:
    enum class eINFOMATION_TYPE {
        eNoPrintCheckMode,  ///< The notices that are not hidden for today.
        eAbslutePrintMode,  ///< The notices in their period.
    };

    /// With `isCheck` it has the box that hides a notice for today, and leaves out those so hidden.
    void SetWindowOpen(bool isCheck);
    /// Moves on to the mode's next notice, if there is one.
    bool isNextInfomation(eINFOMATION_TYPE type);
    /// One frame of turning to that notice; true when it is shown.
    bool SetUpNextInfomatin();
    void SetWindowClose();
    void SetWindowCloseAndAutoDelete();
    /// False until the window is open, because it could not close before.
    bool TouchCloseButton();
    /// Toggles the player's flag for this notice, and shows the tick by it.
    bool TouchCheckMark();
    /// Holds the window where it is, for something else to take its place.
    void SetTakeOverMode() { m_Sequence = Step::eTakenOver; }
    bool isEndTakeOverMode() const { return m_Sequence < Step::eTakenOver; }
    void SetCheckMarkVisible(bool isVis) { m_CheckBoxMark->SetVisible(isVis); }
    void SetFieldAlphaVisible(bool vis) { m_FieldAlpha->SetVisible(vis); }

    /// Takes over the downloaded notices, once there are any.
    static void InfomationLoad();
    /// Whether the mode has a notice to show.
    static bool CheckInfomationPrintLimit(eINFOMATION_TYPE type);

    // The first campaign notice in its period decides alone. `week` holds bits of `eWEEK_FLAG`.
    // These three go by the device's time,
    static bool CheckNowCampaignDuring();
    static bool CheckNowInfomationCoinPop(int week);
    static bool CheckNowInfomationDiamPop(int week);
    // and these four by the server's.
    static bool CheckNowInfomationLogin(int week);
    static bool CheckNowInfomationWheelGame(int week);
    static bool CheckNowInfomationConnectLogin(int week);
    static DateTime GetConnectLoginLastDay();

    static eWEEK_FLAG ConvertTime2Week(DateTime time) { return Schedule::WeekFlagOf(time); }

    /// The notices have been loaded, or there are none to wait for.
    static inline bool m_isLoad = false;
    static inline std::vector<InfomationData> m_InfomationsList;

private:
    enum class Step {
        eIdle = 0,
        eOpening = 10,
        eClosing = 20,
        eClosingToDestroy = 99,
        eDestroyed = 100,
        eTakenOver = 200
    };
    enum class TurnStep { eShrink = 0, eLoad = 1, eGrow = 2 };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void i_SetNowIndexInfoamtion();
    void CloseUpOverCheckBox();
    static bool isShownIn(eINFOMATION_TYPE type, const InfomationData& notice);

    Ref<TextSprite> m_WindowTitleText;
    Ref<TextSprite> m_WindowText;
    Ref<Sprite> m_CloseButton;
    Ref<Sprite> m_CheckBox;
    Ref<Sprite> m_CheckBoxMark;
    Ref<Sprite> m_FieldAlpha;
    Ref<Sprite> m_InfomationBanner;
    Ref<Sprite> m_InfomationBannerSecond;
    Step m_Sequence = Step::eIdle;
    TurnStep SetUpSequence = TurnStep::eShrink;
    int InfomationIndex = 0;
    bool m_isClosedUp = false;
};

}  // namespace fluffin
