#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frame/IState.h"
#include "frame/StartupAd.h"
#include "frame/consts/MiniGames.h"
#include "frame/consts/ToInt.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace fluffin {

class AppReviewWindowManager;
class Camera;
class ChargeWindow;
class GestureEngine;
class MapItemManager;
class Maze;
class MazeMenu;
class MyMobileBackEnd;
class OptionWindowComp;
class PetModelManager;
class PlayerManager;
class PlayerUI;
class RoomLayoutManager;
class Sprite;
class UseItemUI;
class UserInterface;
class WallManager;

/// The frames of `MainManager::m_MainBack`.
enum MainBackFrame { kBackLawn, kBackRoom, kBackBathroom, kBackBedroom };

/// Runs the game: starts it up, keeps the states and runs the current one, or the window that lies over it.
/// This is what the screens see of it. Its code, which knows every screen, lies above them all in main/, so
/// what they call is virtual: they reach it through the object and need none of its code to link.
class MainManager : public Component {
public:
    MainManager();
    ~MainManager() override;

    /// Throws in a scene without one, as a dead `Ref` does; without naming the class's type, whose description
    /// comes with its code.
    static MainManager& GetInstance() {
        if (MainManager* main = m_Instance.Get()) return *main;
        throw std::logic_error("used a MainManager that is not there");
    }

    /// Runs the old state's `Exit` and the new one's `Enter` at once, even when they are the same state.
    virtual void i_ChangeState(eGameState state);
    template <class T>
    T& StateAs(eGameState state) const {
        return dynamic_cast<T&>(*State.at(ToInt(state)));
    }

    virtual PetModelManager& Pet() const;
    /// The status bar.
    virtual PlayerUI& Hud() const;

    /// Cross-fades to the track, unless it is the one that plays.
    virtual void i_BGMChange(std::string_view key);
    virtual void i_SetThreeDimentionCameraDefaultSetting();
    /// One frame of darkening or clearing the play field; true once it is done. The speed is alpha per call.
    virtual bool i_ScreenAlphaFadeIn(float speed);
    virtual bool i_ScreenAlphaFadeOut(float speed);

    /// Answers the status bar's coin button and its row of screens. States call it at the end of their frame.
    virtual void i_MenuTouchUpdate();
    /// Whoever opens one of these also sets `m_eGameModeState`.
    virtual void SetOptionWindowOpenClose(bool isOpen);
    virtual void SetChargeWindowOpenClose(bool isOpen);
    /// Tells the player, over the current state, that there are not enough leads.
    virtual void LeadBuyMode();

    /// One frame of stroking the pet; true while it is being stroked.
    virtual bool i_PetNadeCheck();
    virtual void i_PetTouchStaticOut();
    /// Lets the pet answer a gesture with a trick.
    virtual void i_PetActionGesture();
    virtual void i_PetHouseMaking();
    virtual void i_PetHouseBreaking();

    /// Pays for an ad that was watched to its end.
    virtual void Click(StartupAd::eAD_CLICK click);
    /// Holds the state until the running ad has ended.
    void AdsCutInMode() { m_eGameModeState = eMODE_STATE::eCUTIN_ADS; }

    static inline Ref<MainManager> m_Instance;
    /// The alpha of the darkening sprite when the play field is fully dark.
    static constexpr float FADEIN_MAX = 1.0f;

    eGameState m_eGameState = eGameState::eTitle;
    eGameState m_ePrevGameState = eGameState::eStart;
    /// Set by whoever opens a window over the state; the main loop sets it back.
    eMODE_STATE m_eGameModeState = eMODE_STATE::eMAINGAME_MODE;
    Consts::eMiniGameIDs m_PlayMiniGameID{};
    std::string BgmName;

    Ref<PetModelManager> m_PetModelManager;
    Ref<UserInterface> m_UserInterface;
    Ref<UseItemUI> m_UseItemUI;
    Ref<OptionWindowComp> m_OptionWindow;
    Ref<ChargeWindow> m_ChargeWindow;
    Ref<AppReviewWindowManager> m_AppReviewWindow;
    Ref<Sprite> m_MainBack;
    Ref<Sprite> m_FieldSprite;
    Ref<Sprite> BedShadow;
    /// The ticks left in which a gesture is still answered.
    float m_gesturecount = 0;
    /// The running ad is that of the out-of-coins offer.
    bool isNetworkAdCoinEmptyType = false;

    // Set by the scene. The cameras are listed in the order in which they draw.
    Ref<Camera> FillCamera;
    Ref<Camera> m_MainCamera;  ///< The backdrop layer.
    Ref<Camera> m_ModelCamera;
    Ref<Camera> m_TopCamera;      ///< The screens.
    Ref<Camera> m_HighestCamera;  ///< The overlay layer.
    Ref<GestureEngine> m_TouchGestureManager;
    Ref<GestureEngine> m_TouchGestureManagerTwis;  ///< Follows the second finger.
    Ref<MyMobileBackEnd> m_MobileBackEndManager;
    Ref<RoomLayoutManager> m_RoomLayoutManager;

    // Shared by the states of the walk.
    std::unique_ptr<Maze> m_maze;
    std::unique_ptr<WallManager> m_WallManager;
    std::unique_ptr<PlayerManager> m_PlayerManager;
    std::unique_ptr<MapItemManager> m_ItemManager;
    Ref<MazeMenu> m_MazeMenu;
    std::vector<std::vector<int>> m_PassingStar;
    int Sequence = 0;
    int RoundNum = 0;
    int VirusCount = 0;

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    bool isUpdatedFirst() const override { return true; }

    void InitializeScreen();
    void i_InitializeAudio();
    void CreateStates();
    void CreatePet();
    void CreateFirstMaze();
    IState& CurrentState() const { return *State.at(ToInt(m_eGameState)); }

    void ExecMainGameMode();
    void ExecOptionMode();
    void ExecChargeMode();
    void ExecReviewMode();
    void ExecCutInMode();
    void EndChargeMode();
    void StartWalkFromChargeWindow();

    void StartCoinEmptyAd();
    void WaitForCoinEmptyAd();
    void SettleCoinEmptyAd();
    void PayCoins(int coins);
    void StrokePet();

    std::array<std::unique_ptr<IState>, ToInt(eGameState::eMax)> State;
    /// The ticks between the end of the out-of-coins ad and its reward; 0 while there is no such ad.
    float m_AdsSessionCount = 0;
    /// The ticks for which the pointer has been held, up to those that a stroke needs.
    float m_touchCount = 0;
};

}  // namespace fluffin
