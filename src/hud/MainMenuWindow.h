#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "frame/consts/Pets.h"
#include "frame/consts/Screen.h"
#include "frame/consts/ToInt.h"
#include "hud/window/EffectObject.h"
#include "platform/Host.h"
#include "platform/core/Math.h"

namespace fluffin {

class GrowGaugeParts;
class PetModelManager;
class PetRecord;

/// The buttons and gauges of the home screen, its sub-menu, and the show with which the pet takes a step of growth.
/// It decides nothing: its owner polls it and feeds it. Its code lies in hud/window/, one file per topic.
class MainMenuWindow : public Component {
public:
    enum class eMainButtonState { eMeal, eMiniGame, eShower, eCure, eMAX };
    enum class eSubMenuButtonState { eInfomation, eGameHint, eCommandList, eNameChange, eOption, eMax };
    /// What the growth check found. A step needs both full gauges and a step item.
    enum class eStepProductPattern { eGAUGE_ONLY, eSTEP_ONLY, eGAUGE_LAST, eSTEP_LAST, eGAUGE_AND_STEP };

    static constexpr int kCareButtonCount = ToInt(eMainButtonState::eMAX);

    // Sliding and gauges (MainMenuWindow.cpp)

    /// Slides everything in, unless `SetPopPosition` has put it in place.
    void SetPopAction();
    void SetLayoutButtonOnlyPopAction();
    void SetHidePosition();
    /// Leaves the layout button where it is.
    void SetPopPosition();
    /// Shows the pet's four gauges and its growth.
    void GaugeInitialize(const PetRecord& pet);
    void SetPetsIndex(int petID, bool isVisible);

    // Buttons (MainMenuWindowButtons.cpp). Only the first three polls make a sound.

    /// An `eMainButtonState`, or `kNoButton`.
    int TouchCategoryButton();
    bool TouchPetChangeButton();
    bool TouchCheckWindowButton();
    bool TouchSanpoButton();
    bool TouchGameButton();
    bool TouchLayoutButton();
    /// The photo button.
    bool TouchSSButton();
    bool TouchFriendButton();

    Ref<Sprite> GetEatButton() const { return m_Buttons.front(); }
    Vec2 GetCareButtonPosition(eMainButtonState button) const { return m_Buttons.at(ToInt(button))->Position(); }
    Vec2 GetLayoutButtonPosition() const { return m_LayoutButton->Position(); }
    void SetEatButtonAlpha(float alpha) { GetEatButton()->SetAlphaWithChildren(alpha); }
    void SetSampoButtonAlphaNum(float alpha) { m_SanpoButton->SetAlphaWithChildren(alpha); }
    void SetGameButtonAlpha(float alpha) { m_GameButton->SetAlphaWithChildren(alpha); }

    void SampoButtonFlashInit();
    /// One frame of the walk button's flashing.
    void SampoButtonFlashActoin();
    /// Starts to flip the care buttons over, for another pet.
    void CategoryButtonProductInitialize();
    /// One frame of that; true once it is over.
    bool Product_CategoryButton();

    // Hints and messages (MainMenuWindowHints.cpp)

    void SetHandIconAlphaNum(float alpha);
    /// One frame of suggesting a friend to a player without leads, which happens once a run.
    void CheckFriend(const PetModelManager& pet);
    /// Names the piece of furniture that was won last.
    void SetFunitureMessage();
    void SetCheckWindowVisible(bool isVisible) { m_CheckWindow->SetVisible(isVisible); }
    /// Whether the note beside the step gauge is showing.
    bool isNowActiveWindow() const { return m_GaugeWindow->isVisible(); }

    // The sub-menu (MainMenuWindowSubMenu.cpp): `SubMenuActionStart`, then open or close it until that is true.

    void SubMenuActionStart() { m_SubMenuActionSeq = SubMenuStep::eStart; }
    bool SubMenuOpenActin();
    bool SubMenuCloseAction();
    void StaticClose();
    void SetSubMenuInitialize() { StaticClose(); }
    /// An `eSubMenuButtonState`, or `kNoButton`.
    int TouchSubMenuButtons();
    bool TouchSubMenuCloseButton();

    // The step gauge (MainMenuWindowSteps.cpp)

    /// Shows the steps taken and the presents to come.
    void i_GrowGaugeReSettings(bool isPosUpdate);

    // The show (MainMenuWindowGrowth.cpp)

    void SetGrowUpPositionAndAction(eStepProductPattern pattern);
    /// Starts it, with the pet's stage and growth points after the step.
    void SetGrowUpProduction(int stage, float points);
    /// One step of it; true once it is over.
    bool ACT_PRODUCT();
    /// True once: the pet has something to say about `GetGlowLevel`.
    bool isGrowMessage() { return std::exchange(m_isGrowMessage, false); }
    /// The step's present is a lead, and the moment for it has come.
    bool isDanceCheck() const { return isDance; }
    /// The step's present is furniture, and the capsule machine must run now.
    bool isGachaMachineCheck() const { return m_isGachaMachine; }
    int GetGlowLevel() const { return GrowsLevel; }

    Ref<Sprite> m_SanpoButton;
    Ref<Sprite> m_GameButton;

private:
    enum class SubMenuStep { eStart = 0, eShow = 1, eResize = 5, eResized = 10, eClosed = 15 };
    enum class FlipStep { eStart = 0, eTurning = 10, eFinished = 100 };
    enum class GrowthStep {
        eIdle = 0,
        eWait = 1,
        eThrowCards = 10,
        eCollectCards = 15,
        eFlash = 19,
        eFill = 20,
        eSlide = 22,
        eCapsuleMachine = 23,
        eThank = 24,
        eFinish = 30,
        eShowStepItem = 100,
        eFlyStepItem = 105,
        eLandStepItem = 110,
        eNameFurniture = 200,
        eFurnitureTaken = 205,
    };

    static constexpr int GROWGAUGE_RANGE = 9;
    static constexpr int CENTER_BAR_INDEX = 4;
    static constexpr Vec2 kPanelAway{720, 0};
    static constexpr Vec2 kWalkAway{-240, 0};

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void CreateActions();
    void SetGrowthBar(float fill) { m_GlowGauge->SetClipRect({0, 0, Clamp01(fill), 1}); }
    static float GrowthFill(int stage, float points);

    void AnimateButtons();
    void TurnCareButtons();

    void UpdateHandIcon();
    void ShowNote(std::string_view text, Vec2 beside);
    void UpdateNote();

    bool ResizeSubMenu(bool isOpening);
    void SetSubMenuRate(float rate);

    void AppendPart();
    void LayOutFirstSteps(int stepsTaken);
    void LayOutCentred(int stepsTaken);
    GrowGaugeParts& ComingPart() const;
    GrowGaugeParts& CelebratedPart(eStepProductPattern withoutStep) const;

    void ThrowCard();
    void Flash();
    bool ReapEffect(std::string_view action);
    void FillPart();
    void EndFill();
    void LandStepItem();
    void TakeStep(int slot);
    void SlideParts();
    void Thank();

    Ref<Sprite> m_MainFrame;
    std::array<Ref<Sprite>, kCareButtonCount> m_Buttons;
    std::array<Ref<ClipSprite>, kCareButtonCount> m_Gauge;
    std::array<Ref<TextSprite>, kCareButtonCount> m_GaugeText;
    Ref<ClipSprite> m_GlowGauge;
    Ref<Sprite> m_PetFaceIcon;
    Ref<TextSprite> m_SanpoButtonText;
    Ref<Sprite> m_GameButtonOuter;
    Ref<Sprite> m_LayoutButton;
    Ref<Sprite> m_SSButton;
    Ref<Sprite> m_FriendButton;
    Ref<Sprite> m_FriendSubWindow;
    Ref<Sprite> m_HandIconBase;
    Ref<Sprite> m_HandIcon;
    Ref<Sprite> m_HandLeadIcon;
    Ref<TextSprite> m_HandIconTimeText;
    Ref<TextSprite> m_HandIconTimeBIGText;
    Ref<Sprite> m_CheckWindow;
    Ref<TextSprite> m_CheckWindowText;
    Ref<Sprite> m_CheckWindowButton;
    Ref<Sprite> m_GaugeWindow;
    Ref<TextSprite> m_GaugeWindowText;
    Ref<Sprite> m_SubMenuWindow;
    Ref<Sprite> m_SubMenuAlpha;
    std::array<Ref<Sprite>, ToInt(eSubMenuButtonState::eMax)> m_SubMenuButtons;
    Ref<Sprite> m_SubMenuCloseButton;
    Ref<GrowGaugeParts> m_GrowGaugePartsBase;

    Consts::eUI_STATUS m_UIStatus = Consts::eUI_STATUS::eHIDE;
    Vec2 MAINFRAME_BASEPOS{0};
    Vec2 SAMPOBUTTON_BASEPOS{0};
    Vec2 MINIGAME_BASEPOS{0};
    Vec2 LAYOUTBUTTON_BASEPOS{0};
    Vec2 HANDICON_BASEPOS{0};

    float m_MiniGameButtonCount = 0;  ///< In degrees.
    float m_MiniFriendButtonCount = 0;
    float m_SampoButtonFlashCount = 0;

    std::vector<Ref<Sprite>> m_CategoryButtonDummysList;
    FlipStep m_CategoryProductSequence = FlipStep::eFinished;
    float m_CategoryProductCounter = 0;  ///< In degrees.
    float m_CategoryButtonBaseHeight = 0;
    float m_CategoryButtonBaseSizeY = 0;

    bool isActiveActions = true;  ///< The stroking hint is kept up to date.
    bool m_isFriendOneshotVisibleFlag = false;
    float m_GrowGaugeCount = 0;  ///< The ticks for which the note has been showing.

    SubMenuStep m_SubMenuActionSeq = SubMenuStep::eStart;
    float m_SubMenuProductCount = 0;

    std::vector<Ref<GrowGaugeParts>> m_GrowGaugeList;  ///< From left to right.
    std::vector<EffectObject> m_EffectObjectList;
    GrowthStep m_ProductSeq = GrowthStep::eIdle;
    eStepProductPattern m_ProductPattern = eStepProductPattern::eGAUGE_ONLY;
    Consts::eCarePresent m_GetPresentType = Consts::eCarePresent::eLEAD;
    int nProductCounter = 0;  ///< Cards thrown.
    float ProductCount = 0;
    float ProductGrowGaugeNum = 0;  ///< The growth bar's fill before the step.
    int GrowsLevel = 0;
    bool isDance = false;
    bool m_isGachaMachine = false;
    bool m_isGrowMessage = false;
};

}  // namespace fluffin
