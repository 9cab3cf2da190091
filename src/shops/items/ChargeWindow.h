#pragma once

#include <string_view>
#include <vector>

#include "frame/save/IBinarySaveAble.h"
#include "platform/Host.h"
#include "platform/time/DateTime.h"

namespace fluffin {

class WindowAttachment;

/// The currency window, kept for the whole run: the coin page, a short message, or the out-of-coins offer.
///
/// To open it: activate it, call one of the openings and set the main manager's mode to `eCHARGE_MODE`.
class ChargeWindow : public Component {
public:
    /// The record of "CharageData.bin". It is written once and has no part in play.
    struct ChargeDate : IBinarySaveAble {
        void FirstGameInit() override;
        void WriteBinary(BinaryWriter& writer) override;
        void ReadBinary(BinaryReader& reader, const FileHeader& header) override;

        DateTime m_LastAdsRecoveryTime;
        int m_AdsOKCount = 0;
    };

    /// Makes the main page the coin page, which sells nothing.
    void SetCoinBuyMode();

    void SetOpenActionWindow() { Open(Step::ePageOpening); }
    void SetCoinEmptyModeAndOpenActionSet() { Open(Step::eOfferOpening); }
    void SetLeadEmptyModeAndOpenActionSet();
    /// An empty title reads "CANNOT BUY".
    void SetInfomationAction(std::string_view message, std::string_view title);

    bool IsEndChargeWindow() const { return m_Seq == Step::eClosed; }
    /// The player has paid for a walk, and the screen is being covered.
    bool IsEndCoinEmptyChargeWindow() const { return m_Seq == Step::eLeavingForWalk; }
    /// The offer waits for an answer.
    bool CheckEmptyTime() const { return m_Seq == Step::eOffer; }
    /// The ad button, which the main manager answers.
    bool TouchEmptyRightButton();
    /// Shows the ad button only if there is an ad to watch.
    void PushButtonCalc();
    /// What the ad button promises: `weekdayCoins`, or the Sunday's own amount on a run that began on a Sunday.
    int AdCoins(int weekdayCoins) const { return m_isSundayOffer ? kSundayAdCoins : weekdayCoins; }
    void EmptyWindowMinimumSizeSet();

private:
    /// As the Sunday caption names it.
    static constexpr int kSundayAdCoins = 30;

    enum class Step {
        eClosed = 0,
        ePageOpening = 5,
        ePage = 10,
        ePageToRefusal = 15,
        eRefusalOpening = 16,
        eRefusal = 17,
        eRefusalClosing = 18,
        ePageClosing = 20,
        eOfferOpening = 35,
        eOffer = 36,
        eOfferToRefusal = 37,
        eOfferClosing = 40,
        eLeavingForWalk = 45,
        eMessageOpening = 60,
        eMessage = 61,
        eMessageClosing = 62,
    };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void WriteAdCaption();
    void RefuseSale();
    void SetLeadEmptyMessage();
    void Open(Step step);
    void Close();
    void PayForWalk();

    Ref<Sprite> m_FieldAlphaSprite;

    Ref<WindowAttachment> m_ChargeWindow;
    Ref<TextSprite> m_ChargeWindowTitleText;
    Ref<Sprite> m_CloseButton;
    std::vector<Ref<Sprite>> m_BuyChargeButton;

    Ref<WindowAttachment> m_InfomationWindow;
    Ref<TextSprite> m_InfomationWindowTitleText;
    Ref<TextSprite> m_InfomationWindowText;
    Ref<Sprite> m_InfomationCheckButton;

    Ref<WindowAttachment> m_CoinEmptyWindow;
    Ref<Sprite> m_CoinEmptyLeftButton;
    Ref<Sprite> m_CoinEmptyRightButton;
    Ref<TextSprite> m_CoinEmptyRightButtonText;
    Ref<Sprite> m_CoinEmptyRightButtonValue;
    Ref<Sprite> m_CoinEmptyCloseButton;

    std::string m_NotForSaleMessage;
    /// The weekday is read once, when the window is made, and the caption and the reward both keep it.
    bool m_isSundayOffer = false;
    Step m_Seq = Step::eClosed;
    ChargeDate m_ChargeAdsDate;
};

}  // namespace fluffin
