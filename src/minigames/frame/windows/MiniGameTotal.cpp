/*
 * Connects a mini game to its start, pause and result windows: it passes button touches back as
 * booleans and leaves the opening and closing to three DimmingWindow objects. AwakeAction must run
 * first, because it builds those objects and stores the record that the score texts read. The
 * three share one backdrop sprite, so whichever window changed last decides how dark it is.
 */
#include "minigames/frame/windows/MiniGameTotal.h"

#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/consts/MiniGames.h"
#include "minigames/frame/HighScoreDate.h"
#include "minigames/frame/windows/ResultGoldPresent.h"
#include "online/ads/AdsManager.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr float kWindowTicks = 10;
constexpr int kCloseFrame = 8;
constexpr int kCloseHeldFrame = 9;

bool TouchCloseButton(Ref<Sprite> button) {
    return FrameButton(button, kCloseFrame, kCloseHeldFrame, kSoundNo);
}

// The result sequence shows the banner once its window is open, so leaving by either button hides
// it again.
bool TouchResultButton(Ref<Sprite> button, std::string_view sound) {
    if (!TintButton(button, sound)) return false;
    AdsManager::GetInstance().AdsBannerVisible(false);
    return true;
}

}  // namespace

REGISTER_COMPONENT(MiniGameTotal);

void MiniGameTotal::Bind(Fields& fields) {
    BIND(m_MiniGameAlpha, m_FinishTelop);
    BIND(m_StartWindow, m_StartWindowTitle, m_StartWindowText, m_StartWindowHighScoreText,
         m_StartWindowHighScoreNumText, m_StartCheckButton, m_StartCheckButtonText, m_StartWindowCloseButton);
    BIND(m_MiniGameStopWindow, m_MiniGameStopLeftButton, m_MiniGameStopRightButton, m_MiniGameStopWindowCloseButton);
    BIND(m_ResultWindow, m_ResultScoreNumText, m_ResultHighScoreTitleText, m_ResultHighScoreNumText,
         m_ResultBestScoreTitleText, m_ResultBestScoreNumText, m_ResultBonusTitleText, m_ResultValueType,
         m_ResultValueNumText, m_Encouragement, m_ResultGoldPresent, m_LeftButton, m_RightButton);
}

// Must run while the three window sprites still have their full size, since each DimmingWindow
// records it on construction and a closed window is left at size zero.
void MiniGameTotal::AwakeAction(eMiniGameIDs id, HighScoreDate& record) {
    m_MiniGameId = id;
    m_HighScoreDate = &record;
    m_Start = {m_StartWindow, m_MiniGameAlpha, kWindowTicks};
    m_Stop = {m_MiniGameStopWindow, m_MiniGameAlpha, kWindowTicks};
    m_Result = {m_ResultWindow, m_MiniGameAlpha, Consts::MINIGAME_RESULT_WINDOW_RESIZE_FRAME};
    // The DimmingWindow constructors hide the windows and the backdrop, but do not touch these
    // two.
    m_FinishTelop->SetVisible(false);
    m_ResultGoldPresent->SetVisible(false);
    ShowBests();
}

// Bests of 120 for the day, 300 for the week and 900 overall give three lines in that order; a
// special score of 80 adds a line above them. The figures are read only here, so they stay as they
// are until AwakeAction runs again.
void MiniGameTotal::ShowBests() {
    Global& player = Global::GetInstance();
    std::string numbers =
        fmt::format("{}\n{}\n{}", m_HighScoreDate->GetHighScore(m_MiniGameId),
                    player.GetMinigameWeeklyScore(m_MiniGameId), player.GetMinigameRankingScore(m_MiniGameId));
    const bool hasSpecialScore = m_MiniGameId == eMiniGameIDs::eSlidePuzzle;
    if (hasSpecialScore) numbers = fmt::format("{}\n{}", m_HighScoreDate->GetSpecialScore(), numbers);

    m_StartWindowHighScoreText->SetText(Text(hasSpecialScore ? TID_MINIGAME_COMMON_037 : TID_MINIGAME_COMMON_036));
    m_StartWindowHighScoreNumText->SetText(numbers);
}

void MiniGameTotal::SetStartWindowText(std::string_view title, std::string_view windowText,
                                       std::string_view buttonText) {
    m_StartWindowTitle->SetText(title);
    m_StartWindowText->SetText(windowText);
    m_StartCheckButtonText->SetText(buttonText);
}

// Both calls also set the shared backdrop, to the same alpha. The window sizes stay as they were.
void MiniGameTotal::SetResultWindowVisible(bool isVisible) {
    m_Result.SetVisible(isVisible);
    m_Stop.SetVisible(isVisible);
}

bool MiniGameTotal::TouchStartWindowCheckButton() {
    return TintButton(m_StartCheckButton, "MINIGAME_START");
}
bool MiniGameTotal::TouchStartWindowCloseButton() {
    return TouchCloseButton(m_StartWindowCloseButton);
}

bool MiniGameTotal::TouchStopWindowLeftButton() {
    return TintButton(m_MiniGameStopLeftButton, kSoundYes);
}
bool MiniGameTotal::TouchStopWindowRightButton() {
    return TintButton(m_MiniGameStopRightButton, kSoundNo);
}
bool MiniGameTotal::TouchStopWindowCloseButton() {
    return TouchCloseButton(m_MiniGameStopWindowCloseButton);
}

// A retry is silent here, because it may yet be refused.
bool MiniGameTotal::TouchLeftButton() {
    return TouchResultButton(m_LeftButton, kSilent);
}
bool MiniGameTotal::TouchRightButton() {
    return TouchResultButton(m_RightButton, kSoundNo);
}

}  // namespace fluffin
