/*
 * Builds the managers, cameras, states and overlay windows at creation, then runs one mode a
 * frame, chosen by m_eGameModeState. Only the main game mode runs the pet's update and the current
 * state, so neither is run from here while another mode lasts. States hand over to each other
 * through i_ChangeState, and share the pet, the hud, the model camera, the music and the fade
 * sprite through the helpers below.
 */
#include "frame/MainManager.h"

#include "frame/AudioManager.h"
#include "frame/Global.h"
#include "frame/MainResourceManager.h"
#include "frame/ParticleManager.h"
#include "frame/SceneManager.h"
#include "frame/audio/SoundRegistry.h"
#include "frame/consts/Maze.h"
#include "frame/ui/SaveNoticeWindow.h"
#include "home/OptionWindowComp.h"
#include "home/UserInterface.h"
#include "home/effects/EffectManager.h"
#include "hud/PlayerUI.h"
#include "online/ads/AdsManager.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/backend/MyMobileBackEnd.h"
#include "online/notices/InfomationWindow.h"
#include "pet/PetModelManager.h"
#include "pet/gesture/GestureEngine.h"
#include "platform/graphics/Camera.h"
#include "shops/items/ChargeWindow.h"
#include "shops/room/RoomLayoutManager.h"
#include "walk/field/MapItemManager.h"
#include "walk/field/PlayerManager.h"
#include "walk/field/WallManager.h"
#include "walk/rules/Maze.h"

namespace fluffin {
namespace {

constexpr int kFrameRate = 60;
constexpr float kMusicFadeSeconds = 2;
constexpr Vec3 kModelCameraPosition{0, 1.4f, -5};

}  // namespace

REGISTER_COMPONENT(MainManager);

MainManager::MainManager() = default;
// Defined here, where the types held by unique_ptr, such as Maze and WallManager, are complete;
// destroying them needs that.
MainManager::~MainManager() = default;

void MainManager::Bind(Fields& fields) {
    BIND(FillCamera, m_MainCamera, m_ModelCamera, m_TopCamera, m_HighestCamera);
    BIND(m_TouchGestureManager, m_TouchGestureManagerTwis, m_MobileBackEndManager, m_RoomLayoutManager);
}

void MainManager::OnCreate() {
    // Set before anything else is built, since the states reach this object through GetInstance.
    m_Instance = this;
    InitializeScreen();
    i_InitializeAudio();
    Global::GetInstance().Initialize();
    CreateStates();

    m_FieldSprite = MainResourceManager::SpriteResouceLoadAndCreateSprite("Main/Prototypes/FieldAlpha");
    m_FieldSprite->SetAlpha(0);
    m_FieldSprite->SetVisible(false);

    CreatePet();
    // Entering a state already needs the pet. The maze managers and the option and charge windows
    // do not exist yet, so the first state's Enter must leave them alone; StateTitle turns to them
    // only in a later Exec.
    CurrentState().Enter();

    CreateFirstMaze();
    EffectManager::GetInstance().Initialize();
    ParticleManager::GetInstance().Initialize("Effect/Particles");
    m_OptionWindow = MainResourceManager::CreateComponent<OptionWindowComp>("Main/Component/OptionWindowComp");
    m_ChargeWindow = MainResourceManager::CreateComponent<ChargeWindow>("Main/Component/ChargeWindow");
    SaveNoticeWindow::Start();
    i_SetThreeDimentionCameraDefaultSetting();
}

void MainManager::InitializeScreen() {
    Screen::Settings& settings = Screen::CurrentSettings();
    if (Clock::Now() >= DateTime(2016, 5, 9, 23, 59, 59)) settings.isNeverSleep = true;
    settings.targetFrameRate = kFrameRate;

    SceneManager& screen = SceneManager::GetInstance();
    screen.SetScreenOrientation(*m_MainCamera, ScreenOrientation::Portrait, true, false, false, false);
    for (const Ref<Camera>& camera : {m_MainCamera, m_TopCamera, m_ModelCamera, m_HighestCamera}) {
        screen.SetCameraRect(*camera, kVirtualSize);
    }
    // Last, so that fades cover the letterbox bars too.
    screen.SetCameraRect(*FillCamera, Screen::Size());
    settings.marginColor = FillCamera->Background();
}

void MainManager::i_InitializeAudio() {
    AudioManager& audio = AudioManager::GetInstance();
    audio.Initialize();
    for (const RegisteredSound& sound : kSoundRegistry) audio.RegistAudio(sound.path, sound.key);
}

void MainManager::CreatePet() {
    m_PetModelManager = MainResourceManager::CreateBehaviourObject<PetModelManager>("PetModelManager");
    Pet().Intialize();
    Pet().SetCamerTransform(m_ModelCamera, m_MainCamera);
    AnalyticsManager::GetInstance().Initialize(Pet());
    Pet().m_OnEndSession = [] { PostAnalytics(ePostMessageType::ePET_END_STATUS); };
}

void MainManager::CreateFirstMaze() {
    m_maze = std::make_unique<Maze>(Consts::MAP_WIDTH, Consts::MAP_HEIGHT);
    m_maze->Display();
    m_WallManager = std::make_unique<WallManager>();
    m_PlayerManager = std::make_unique<PlayerManager>();
    m_ItemManager = std::make_unique<MapItemManager>();
}

void MainManager::OnStart() {
    InfomationWindow::InfomationLoad();
}

void MainManager::OnUpdate() {
    // Outside the switch, so that sound and music fades go on in whichever mode is running.
    AudioManager::GetInstance().Update(kFrameTime);

    switch (m_eGameModeState) {
    case eMODE_STATE::eMAINGAME_MODE:
        return ExecMainGameMode();
    case eMODE_STATE::eOPTION_MODE:
        return ExecOptionMode();
    case eMODE_STATE::eCHARGE_MODE:
        return ExecChargeMode();
    case eMODE_STATE::eREVIEW_MODE:
        return ExecReviewMode();
    case eMODE_STATE::eCUTIN_ADS:
        return ExecCutInMode();
    }
    // Reached only when the mode is none of the five above, as each case returns. The main game
    // mode is restored, so the next frame runs normally.
    Log::Line("ここに入るのは本来ならばおかしいことだからね!");
    m_eGameModeState = eMODE_STATE::eMAINGAME_MODE;
}

void MainManager::ExecMainGameMode() {
    AdsManager::GetInstance().RebornCheck();
    Pet().ExecFastUpdate();
    CurrentState().Exec();
}

// The old state leaves while m_eGameState still names it, and the new one enters after the change.
// A state that calls this from its Exec goes on with the rest of that Exec after the new state's
// Enter. Passing the current state makes it exit and enter again.
void MainManager::i_ChangeState(eGameState state) {
    CurrentState().Exit();
    m_ePrevGameState = m_eGameState;
    m_eGameState = state;
    Pet().ToyVisibleChange(state == eGameState::eMainManu || state == eGameState::eMiniGame);
    CurrentState().Enter();
}

PetModelManager& MainManager::Pet() const {
    return *m_PetModelManager;
}

// Usable only once StateTitle::Enter has created m_UserInterface.
PlayerUI& MainManager::Hud() const {
    return *m_UserInterface->m_PlayerUI;
}

void MainManager::i_BGMChange(std::string_view key) {
    // Asking for the track already chosen leaves it playing instead of starting it over, so
    // callers may ask freely.
    if (key == BgmName) return;
    BgmName = key;
    AudioManager::GetInstance().PlayBgm(key, kMusicFadeSeconds);
}

// Undoes what a state did to the shared model camera, such as the turning in
// StateDEBUGReserch::Exec.
void MainManager::i_SetThreeDimentionCameraDefaultSetting() {
    m_ModelCamera->Owner().SetPosition(kModelCameraPosition);
    m_ModelCamera->Owner().SetAngles(Vec3(0));
    m_ModelCamera->SetOrthographic(false);
}

// Call it each frame until it returns true. `speed` is the change in alpha per call, and the test
// for equality relies on MoveTowards stopping exactly on its target.
bool MainManager::i_ScreenAlphaFadeIn(float speed) {
    m_FieldSprite->SetVisible(true);
    m_FieldSprite->SetAlpha(MoveTowards(m_FieldSprite->Alpha(), FADEIN_MAX, speed));
    return m_FieldSprite->Alpha() == FADEIN_MAX;
}

// The counterpart of i_ScreenAlphaFadeIn: the sprite is hidden once its alpha is 0, and further
// calls just return true again.
bool MainManager::i_ScreenAlphaFadeOut(float speed) {
    m_FieldSprite->SetAlpha(MoveTowards(m_FieldSprite->Alpha(), 0, speed));
    if (m_FieldSprite->Alpha() > 0) return false;
    m_FieldSprite->SetVisible(false);
    return true;
}

}  // namespace fluffin
