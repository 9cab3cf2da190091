/*
 * Drives one mini game through a step number, Sequence, that the shared windows and the game's own
 * hooks both move. OnCreate builds the windows and the record, Initialize prepares a play, and
 * ExecUpdate then runs one frame: clock, BeginFrame, the current step, labels. Steps that RunStep
 * does not know go to the game's ExecStep. When the game reaches eResult, its outcome goes to the
 * result window and the sequence ends in eEnded, where it stays until the next Initialize.
 */
#include "minigames/frame/MiniGameBase.h"

#include <algorithm>

#include "frame/Controls.h"
#include "frame/MainResourceManager.h"
#include "frame/consts/MiniGames.h"
#include "frame/consts/ToInt.h"
#include "frame/data/CommonPetData.h"
#include "minigames/frame/HighScoreDate.h"
#include "minigames/frame/windows/MiniGameTotal.h"
#include "online/ads/AdsManager.h"
#include "online/analytics/AnalyticsManager.h"
#include "platform/core/Math.h"
#include "platform/core/Strings.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr int kMostSeconds = 999;
constexpr int kTimeLimitNum = 0;
constexpr int kNoBonusScore = 0;

constexpr int kStopFrame = 4;
constexpr int kStopHeldFrame = 5;
constexpr int kSettingFrame = 6;
constexpr int kSettingHeldFrame = 7;

}  // namespace

MiniGameBase::MiniGameBase(eMiniGameIDs id, Pattern pattern) : m_MiniGameId(id), m_Pattern(std::move(pattern)) {}

MiniGameBase::~MiniGameBase() = default;

void MiniGameBase::Bind(Fields& fields) {
    BIND(m_StopButton, m_SettingButton, m_TimeText);
    // Games without a score label leave this unset, so UpdateText tests it before use.
    BIND_OPTIONAL(m_ScoreNumText);
}

void MiniGameBase::OnCreate() {
    InitAwake();
    const MiniGameEntry& entry = MiniGameEntryOf(m_MiniGameId);
    Windows().SetStartWindowText(Strings::ReplaceAll(Text(entry.title), "\n", ""), Text(entry.rules),
                                 Text(TID_MINIGAME_COMMON_009));
    Build();
}

void MiniGameBase::OnPause(bool isPaused) {
    // Outside the listed steps the request is dropped, so an open window or a running result is
    // not interrupted.
    if (isPaused && std::ranges::count(m_Pattern.pauseSteps, Sequence) > 0) Sequence = ePause;
}

void MiniGameBase::InitAwake() {
    m_MiniGameTotalCtrl = MainResourceManager::CreateComponent<MiniGameTotal>("Main/Component/MiniGameTotal");
    m_MiniGameTotalCtrl->Owner().SetParent(Owner());
    m_HighScoreDate = std::make_unique<HighScoreDate>();
    // The day's reset comes before AwakeAction hands the record to the windows, or they would be
    // given yesterday's bests.
    m_HighScoreDate->CheckHighScoreReset();
    m_PlayPrice = MiniGameInfoOf(m_MiniGameId).m_ValuePrice;
    Windows().AwakeAction(m_MiniGameId, *m_HighScoreDate);
}

void MiniGameBase::Initialize() {
    // Counted before StartPlay, so that a game asking for GetPlayCount there gets 1 on its first
    // play.
    AdvancePlayCount();
    Windows().SetResultWindowVisible(false);
    m_isSuccess = false;
    // A tuning number of 30 sets the clock to 1800 units. It comes before StartPlay, which may
    // therefore read or replace the limit.
    SetTimeLimit(Num(kTimeLimitNum));
    GoTo(m_Pattern.firstStep);
    StartPlay();
    // Must follow StartPlay: on the first play it overrides whatever step the game chose there,
    // and the start window later goes to firstStep. On a retry the game's choice stands.
    if (std::exchange(isFirstInit, false)) Sequence = eStartWindow;
    UpdateText();
}

void MiniGameBase::AdvancePlayCount() {
    m_HighScoreDate->AddPlayCount(m_MiniGameId);
    PostAnalytics(ePostMessageType::eMINIGAME_PLAYCOUNT, MiniGameInfoOf(m_MiniGameId).m_Name);
    AdsManager::GetInstance().AdsBannerVisible(false);
}

void MiniGameBase::ExecUpdate() {
    // With the default limit of 50, step 49 still runs the clock while ePause, the result and the
    // start window hold it.
    if (Sequence < m_Pattern.countdownBelow) CountDown();
    BeginFrame();
    RunStep();
    UpdateText();
}

void MiniGameBase::RunStep() {
    MiniGameTotal& windows = Windows();
    switch (Sequence) {
    case eStartWindow:
        windows.SetStartWindowFirstAction();
        GoTo(eStartOpening);
        break;
    case eStartOpening:
        if (windows.StartWindowOpen()) GoTo(eStartWaiting);
        break;
    case eStartWaiting:
        if (windows.TouchStartWindowCheckButton()) GoTo(eStartClosing);
        break;
    case eStartClosing:
        if (windows.StartWindowClose()) GoTo(m_Pattern.firstStep);
        break;
    case ePause:
        windows.SetStopWindowFirstAction();
        GoTo(ePauseOpening);
        break;
    case ePauseOpening:
        if (windows.StopWindowOpen()) GoTo(ePaused);
        break;
    case ePaused:
        // The window's left button is not handled here; the state that owns the game reads it in
        // order to leave.
        if (windows.TouchStopWindowRightButton() || windows.TouchStopWindowCloseButton()) GoTo(ePauseClosing);
        break;
    case ePauseClosing:
        if (windows.StopWindowClose()) GoTo(m_Pattern.resumeStep);
        break;
    case eResult:
        StartResult();
        break;
    case eResultRunning:
        if (windows.ResultProduction()) GoTo(eResultShown);
        break;
    case eResultShown:
        GoTo(eEnded);
        break;
    case eEnded:
        break;
    default:
        ExecStep();
    }
}

void MiniGameBase::StartResult() {
    const Outcome outcome = FinishPlay();
    m_isSuccess = outcome.isSuccess;
    Windows().SetResultProductionStart(outcome.score, kNoBonusScore, outcome.state, m_isSpecialScore);
    // Leaving eResult in the same frame is what keeps FinishPlay to one call per play.
    GoTo(eResultRunning);
}

void MiniGameBase::UpdateText() {
    m_TimeText->SetText(fmt::format(Consts::MINIGAME_TIME_PRINT, std::max(m_Time, 0.0f) / kTimeUnitsPerSecond));
    if (m_ScoreNumText) m_ScoreNumText->SetText(std::to_string(ShownScore()));
}

MiniGameTotal& MiniGameBase::Windows() const {
    return *m_MiniGameTotalCtrl;
}

void MiniGameBase::GoTo(int step) {
    Sequence = step;
    m_ProductCnt = 0;
}

bool MiniGameBase::Wait(float ticks) {
    return CountTicks(m_ProductCnt, ticks);
}

bool MiniGameBase::TouchStopButton() {
    return FrameButton(m_StopButton, kStopFrame, kStopHeldFrame, kSoundYes);
}

bool MiniGameBase::TouchSettingButton() {
    return FrameButton(m_SettingButton, kSettingFrame, kSettingHeldFrame, kSoundYes);
}

void MiniGameBase::CountDown() {
    m_Time = std::max(m_Time - Ticks(), 0.0f);
    // The cap is 999 * 60 = 59940 units, so time a game adds beyond that is cut at the next
    // countdown.
    if (m_Pattern.isTimeCapped) m_Time = std::min(m_Time, kMostSeconds * kTimeUnitsPerSecond);
}

int MiniGameBase::SecondsLeft() const {
    // Rounds down: 90 units give 1 and 30 units give 0, although isTimeUp is still false then.
    // Test isTimeUp for the end of a play.
    return Clamp(static_cast<int>(m_Time / kTimeUnitsPerSecond), 0, kMostSeconds);
}

int MiniGameBase::Num(int index) const {
    // Both lookups are range-checked and throw when the game has no row or the row has too few
    // numbers.
    return CommonPetData::getInstance().m_MiniGameDetailDate.m_DetailData.at(ToInt(m_MiniGameId)).m_Nums.at(index);
}

int MiniGameBase::GetPlayCount() const {
    return m_HighScoreDate->GetPlayCount(m_MiniGameId);
}

Ref<Sprite> MiniGameBase::CreateSprite(std::string_view prototype) {
    const Ref<Sprite> sprite =
        MainResourceManager::SpriteResouceLoadAndCreateSprite(fmt::format("Main/Prototypes/{}", prototype));
    sprite->Owner().SetParent(Owner());
    return sprite;
}

std::vector<Ref<Sprite>> MiniGameBase::CreateHiddenSprites(std::string_view prototype, int count) {
    std::vector<Ref<Sprite>> sprites;
    // The sprites exist from the start and are hidden, so a game can show them later without
    // loading. A count of 0 gives an empty list.
    for (int i = 0; i < count; ++i) sprites.emplace_back(CreateSprite(prototype))->SetVisible(false);
    return sprites;
}

}  // namespace fluffin
