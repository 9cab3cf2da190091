#pragma once

#include "minigames/frame/FinishState.h"
#include "minigames/frame/MiniGameCatalog.h"
#include "minigames/frame/windows/DimmingWindow.h"
#include "platform/Host.h"

namespace fluffin {

class HighScoreDate;
class ResultGoldPresent;

/// The windows that every mini game carries. The result, which also pays the bonus, is in MiniGameTotalResult.cpp.
class MiniGameTotal : public Component {
public:
    /// `record` must outlive the windows' use.
    void AwakeAction(eMiniGameIDs id, HighScoreDate& record);

    void SetStartWindowText(std::string_view title, std::string_view windowText, std::string_view buttonText);
    void SetStartWindowFirstAction() { m_Start.Prepare(); }
    bool StartWindowOpen() { return m_Start.Open(); }
    bool StartWindowClose() { return m_Start.Close(); }
    bool TouchStartWindowCheckButton();
    bool TouchStartWindowCloseButton();

    void SetStopWindowFirstAction() { m_Stop.Prepare(); }
    bool StopWindowOpen() { return m_Stop.Open(); }
    bool StopWindowClose() { return m_Stop.Close(); }
    /// Quit.
    bool TouchStopWindowLeftButton();
    /// Resume.
    bool TouchStopWindowRightButton();
    bool TouchStopWindowCloseButton();

    /// The bests are measured against the sum of the two scores.
    void SetResultProductionStart(int score, int bonusScore, eFinishState state, bool isSpecialScore);
    /// One frame of the telop, the window and the rolling numbers; true once all is shown.
    bool ResultProduction();
    /// Shows or hides the result and the pause window together.
    void SetResultWindowVisible(bool isVisible);
    /// Retry.
    bool TouchLeftButton();
    /// Back to the selection.
    bool TouchRightButton();

private:
    enum class ResultStep {
        eFinished = 0,
        eTelopTurning = 10,
        eTelopResting = 12,
        eOpening = 15,
        eScoreRolling = 20,
        eHighScoreRolling = 30,
        eJudging = 35,
    };

    void Bind(Fields& fields) override;

    void ShowBests();
    void SetFinishTelop(eFinishState state);
    bool FinishTelopAction();
    bool Wait(float ticks);
    bool Roll(TextSprite& number, int value);
    int DaysBest() const;
    void PayNewHighScore();
    void SetBonusVisible(bool isVisible);
    void SetResultButtonsTint(Color tint);

    Ref<Sprite> m_MiniGameAlpha;

    Ref<Sprite> m_StartWindow;
    Ref<TextSprite> m_StartWindowTitle;
    Ref<TextSprite> m_StartWindowText;
    Ref<TextSprite> m_StartWindowHighScoreText;
    Ref<TextSprite> m_StartWindowHighScoreNumText;
    Ref<Sprite> m_StartCheckButton;
    Ref<TextSprite> m_StartCheckButtonText;
    Ref<Sprite> m_StartWindowCloseButton;

    Ref<Sprite> m_MiniGameStopWindow;
    Ref<Sprite> m_MiniGameStopLeftButton;
    Ref<Sprite> m_MiniGameStopRightButton;
    Ref<Sprite> m_MiniGameStopWindowCloseButton;

    Ref<Sprite> m_FinishTelop;
    Ref<Sprite> m_ResultWindow;
    Ref<TextSprite> m_ResultScoreNumText;
    Ref<TextSprite> m_ResultHighScoreTitleText;
    Ref<TextSprite> m_ResultHighScoreNumText;
    Ref<TextSprite> m_ResultBestScoreTitleText;
    Ref<TextSprite> m_ResultBestScoreNumText;
    Ref<TextSprite> m_ResultBonusTitleText;
    Ref<Sprite> m_ResultValueType;
    Ref<TextSprite> m_ResultValueNumText;
    Ref<Sprite> m_Encouragement;  ///< Fills the bonus line's place while there is no bonus.
    Ref<ResultGoldPresent> m_ResultGoldPresent;
    Ref<Sprite> m_LeftButton;
    Ref<Sprite> m_RightButton;

    DimmingWindow m_Start;
    DimmingWindow m_Stop;
    DimmingWindow m_Result;

    eMiniGameIDs m_MiniGameId{};
    HighScoreDate* m_HighScoreDate = nullptr;

    ResultStep m_resultSeq = ResultStep::eFinished;
    float m_resultProductionCount = 0;
    bool m_isSpecialScore = false;
    int m_MemScore = 0;
    int m_MemTotalScore = 0;
    int m_ProductSOLE_USE_BestScore = 0;  ///< The all-time best before this play.
    int m_AddCoinNum = 0;
};

}  // namespace fluffin
