/*
 * Plays the end of a mini game as a sequence of steps and pays the bonus for a new day's best.
 * SetResultProductionStart raises and saves the all-time and weekly bests and resets the sequence;
 * ResultProduction then advances it frame by frame through telop, window, rolling numbers and
 * judgement. The telop and rolling steps share one tick count, which Wait clears on completion so
 * that the next step starts from zero. The day's best is rewritten only at the judgement, after
 * the coins are paid.
 */
#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/TimeManager.h"
#include "frame/consts/Screen.h"
#include "frame/consts/ToInt.h"
#include "frame/data/games/ItemMiniGame.h"
#include "minigames/frame/HighScoreDate.h"
#include "minigames/frame/windows/MiniGameTotal.h"
#include "minigames/frame/windows/OrangeFlash.h"
#include "minigames/frame/windows/ResultBonus.h"
#include "minigames/frame/windows/ResultGoldPresent.h"
#include "online/ads/AdsManager.h"
#include "online/analytics/AnalyticsManager.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

/// By `eFinishState`.
constexpr std::array<int, 4> kTelopFrames = {1, 2, 4, 3};
constexpr float kTelopDegrees = 135;
constexpr float kTelopTurnTicks = 15;
constexpr float kTelopRestTicks = 45;

constexpr float kRollTicks = 60;
constexpr int kRollFirst = 1111;
constexpr int kRollEnd = 9999;

void SetFlashing(std::initializer_list<Ref<TextSprite>> texts, bool isFlashing) {
    for (const Ref<TextSprite>& text : texts) text->Get<OrangeFlash>()->SetFlashAnimeEnable(isFlashing);
}

}  // namespace

void MiniGameTotal::SetResultProductionStart(int score, int bonusScore, eFinishState state, bool isSpecialScore) {
    Global& player = Global::GetInstance();
    m_MemScore = score;
    m_MemTotalScore = score + bonusScore;
    m_isSpecialScore = isSpecialScore;
    // Taken before RaiseBests, which may overwrite this value; the judgement later compares with
    // it.
    m_ProductSOLE_USE_BestScore = player.GetMinigameRankingScore(m_MiniGameId);

    const ResultBonus bonus =
        ResultBonus::RaiseBests(player, m_MiniGameId, m_MemTotalScore, TimeManager::GetInstance().m_Time);
    // Only the amount is stored here; PayNewHighScore pays it, if the total also beats the day's
    // best.
    m_AddCoinNum = bonus.coins;
    player.i_SaveGlobalData();

    m_ResultScoreNumText->SetVisible(false);
    m_ResultScoreNumText->SetText("0");
    // The row shows the day's best, which only a play that reaches it makes the weekly top as well.
    const bool isDaysBestReached = m_MemTotalScore >= DaysBest();
    m_ResultHighScoreTitleText->SetText(Text(isDaysBestReached ? bonus.highScoreCaption : TID_MINIGAME_COMMON_031));
    m_ResultHighScoreNumText->SetText("0");
    m_ResultBestScoreNumText->SetText(std::to_string(m_ProductSOLE_USE_BestScore));
    SetFlashing({m_ResultBestScoreTitleText, m_ResultBestScoreNumText}, false);
    m_ResultBonusTitleText->SetText(Text(bonus.caption));
    m_ResultValueNumText->SetText(fmt::format("+ {}  Get!", bonus.coins));
    SetBonusVisible(false);
    SetResultButtonsTint(Consts::DONT_TOUCH_COLOR);

    SetFinishTelop(state);
    m_ResultGoldPresent->SetVisible(false);
    m_resultSeq = ResultStep::eTelopTurning;
    m_resultProductionCount = 0;
}

// A change of step takes effect on the next call, so true comes one frame after the judgement and
// keeps coming until the next start.
bool MiniGameTotal::ResultProduction() {
    switch (m_resultSeq) {
    case ResultStep::eTelopTurning:
        if (FinishTelopAction()) m_resultSeq = ResultStep::eTelopResting;
        break;
    case ResultStep::eTelopResting:
        if (!Wait(kTelopRestTicks)) break;
        m_FinishTelop->SetVisible(false);
        // Must come before the first Open, as it shows the window at zero height and clears its
        // tick count.
        m_Result.Prepare();
        m_resultSeq = ResultStep::eOpening;
        break;
    case ResultStep::eOpening:
        if (!m_Result.Open()) break;
        m_ResultScoreNumText->SetVisible(true);
        AdsManager::GetInstance().AdsBannerVisible(true);
        m_resultSeq = ResultStep::eScoreRolling;
        break;
    case ResultStep::eScoreRolling:
        if (Roll(*m_ResultScoreNumText, m_MemScore)) m_resultSeq = ResultStep::eHighScoreRolling;
        break;
    case ResultStep::eHighScoreRolling:
        // The record still holds the old day's best here, so the larger figure is taken: a total
        // of 450 against 600 rolls to 600, and 700 rolls to 700.
        if (Roll(*m_ResultHighScoreNumText, std::max(m_MemTotalScore, DaysBest()))) m_resultSeq = ResultStep::eJudging;
        break;
    case ResultStep::eJudging:
        // A total equal to the day's best pays nothing. The step is left in the same frame, so the
        // payment happens once per play.
        if (m_MemTotalScore > DaysBest()) PayNewHighScore();
        // A record is a record, whether or not it also beat the day's best.
        if (m_MemTotalScore > m_ProductSOLE_USE_BestScore) {
            m_ResultBestScoreNumText->SetText(std::to_string(m_MemTotalScore));
            SetFlashing({m_ResultBestScoreTitleText, m_ResultBestScoreNumText}, true);
        }
        SetResultButtonsTint(Consts::DEFAULT_COLOR);
        m_resultSeq = ResultStep::eFinished;
        break;
    case ResultStep::eFinished:
        return true;
    }
    return false;
}

void MiniGameTotal::SetFinishTelop(eFinishState state) {
    PlaySe("FINISH");
    m_FinishTelop->SetVisible(true);
    m_FinishTelop->SetRotation(kTelopDegrees);
    // States 2 and 3 map to frames 4 and 3, so the frames do not simply follow the states; a state
    // above 3 makes at() throw.
    m_FinishTelop->SetFrame(kTelopFrames.at(ToInt(state)));
}

// Turns from 135 degrees to upright: 5 of 15 ticks give 90. Wait has already cleared the count on
// the last frame, so isDone must select 0, or the telop would jump back to 135.
bool MiniGameTotal::FinishTelopAction() {
    const bool isDone = Wait(kTelopTurnTicks);
    m_FinishTelop->SetRotation(isDone ? 0 : Lerp(kTelopDegrees, 0, m_resultProductionCount / kTelopTurnTicks));
    return isDone;
}

bool MiniGameTotal::Wait(float ticks) {
    if (!CountTicks(m_resultProductionCount, ticks)) return false;
    m_resultProductionCount = 0;
    return true;
}

/// Shows random figures for a while, and then `value`.
bool MiniGameTotal::Roll(TextSprite& number, int value) {
    const bool isDone = Wait(kRollTicks);
    // The passing figures have four digits, whatever the length of the final value.
    number.SetText(std::to_string(isDone ? value : Random::Range(kRollFirst, kRollEnd)));
    return isDone;
}

int MiniGameTotal::DaysBest() const {
    return m_isSpecialScore ? m_HighScoreDate->GetSpecialScore() : m_HighScoreDate->GetHighScore(m_MiniGameId);
}

void MiniGameTotal::PayNewHighScore() {
    // The record below is written at once, so the coins are paid first: a kill in between would lose them for good.
    Global::GetInstance().Pay({.coins = m_AddCoinNum, .record = [this](Global& paid) {
                                   paid.m_MiniGameHighScoreGet.at(ToInt(m_MiniGameId)) = true;
                               }});
    PostAnalytics(ePostMessageType::eMINIGAME_HIGHSCORECOUNT, MiniGameInfoOf(m_MiniGameId).m_Name);
    PlaySe("SE_HIGH_SCORE");
    SetBonusVisible(true);

    // DaysBest chooses between the same two records by the same flag, so the two places must stay
    // in step.
    if (m_isSpecialScore) {
        m_HighScoreDate->RewriteSpecialScore(m_MemTotalScore);
    } else {
        m_HighScoreDate->RewriteHighScore(m_MiniGameId, m_MemTotalScore);
    }
}

void MiniGameTotal::SetBonusVisible(bool isVisible) {
    m_ResultBonusTitleText->SetVisible(isVisible);
    m_ResultValueType->SetVisible(isVisible);
    m_ResultValueNumText->SetVisible(isVisible);
    m_Encouragement->SetVisible(!isVisible);
    SetFlashing({m_ResultBonusTitleText, m_ResultValueNumText}, isVisible);
}

void MiniGameTotal::SetResultButtonsTint(Color tint) {
    SetButtonTint(m_LeftButton, tint);
    SetButtonTint(m_RightButton, tint);
}

}  // namespace fluffin
