#pragma once

#include <memory>
#include <vector>

#include "minigames/frame/FinishState.h"
#include "minigames/frame/MiniGameCatalog.h"
#include "platform/Host.h"

namespace fluffin {

class HighScoreDate;
class MiniGameTotal;
class PetModelManager;

/// What all mini games share: the start window, the clock, the labels, the pause window and the result.
/// A game fills in the hooks and runs its own steps, 0 to 49. See docs/minigames.md.
class MiniGameBase : public Component {
public:
    ~MiniGameBase() override;

    /// Prepares a play. The first one opens the start window; a retry begins at once.
    void Initialize();
    void ExecUpdate();
    /// Destroys what the game made outside its own object.
    virtual void DestroyUsedObject() {}

    /// The player has touched the start window's play button, and the window is closing.
    bool isPlayAccepted() const { return Sequence == eStartClosing; }
    bool isEndStartWindowAction() const { return Sequence < eStartWindow; }
    bool isStopGame() const { return Sequence == ePaused; }
    bool isEndGame() const { return Sequence == eEnded; }
    bool CheckSucccess() const { return m_isSuccess; }

    bool TouchSettingButton();
    void SetPetModelManager(Ref<PetModelManager> manager) { m_PetManager = manager; }
    MiniGameTotal& Windows() const;

    int PlayPrice() const { return m_PlayPrice; }
    int CurrentStep() const { return Sequence; }
    /// In ticks.
    float TimeLeft() const { return m_Time; }
    /// The number beside the score label.
    virtual int ShownScore() const { return 0; }

protected:
    /// The shared values of `Sequence`. A game names its own in an enumeration of its own.
    enum SharedStep {
        ePlay = 0,
        ePause = 50,
        ePauseOpening = 51,
        ePaused = 55,
        ePauseClosing = 57,
        eResult = 100,
        eResultRunning = 101,
        eResultShown = 140,
        eStartWindow = 500,
        eStartOpening = 501,
        eStartWaiting = 505,
        eStartClosing = 507,
        eEnded = 1000,
    };

    /// Where a game departs from the common pattern.
    struct Pattern {
        /// The clock runs in the steps below this. With 0 the game calls `CountDown` itself.
        int countdownBelow = ePause;
        /// The clock never shows more than 999.0.
        bool isTimeCapped = false;
        /// The steps in which leaving the foreground opens the pause window.
        std::vector<int> pauseSteps{};
        int firstStep = ePlay;
        int resumeStep = ePlay;
    };

    struct Outcome {
        int score = 0;
        eFinishState state = eFinishState::eFinish;
        /// A success changes the pet's gauges.
        bool isSuccess = false;
    };

    /// A limit in seconds is counted at this rate, a little slower than the ticks that run it down.
    static constexpr float kTimeUnitsPerSecond = 60;

    MiniGameBase(eMiniGameIDs id, Pattern pattern);

    /// Once, on creation: makes the game's sprites.
    virtual void Build() {}
    /// Before each play, with the clock set from the first tuning number.
    virtual void StartPlay() = 0;
    /// Every frame of every step, after the clock and before the step.
    virtual void BeginFrame() {}
    /// One frame of a step that is not shared.
    virtual void ExecStep() = 0;
    /// Once, in `eResult`.
    virtual Outcome FinishPlay() = 0;

    /// A game with fields of its own calls this from its own `Bind`.
    void Bind(Fields& fields) override;

    /// Changes the step and restarts `m_ProductCnt`.
    void GoTo(int step);
    /// Advances `m_ProductCnt`; true once it has reached `ticks`.
    bool Wait(float ticks);
    bool TouchStopButton();

    void SetTimeLimit(int seconds) { m_Time = seconds * kTimeUnitsPerSecond; }
    void CountDown();
    bool isTimeUp() const { return m_Time <= 0; }
    /// The whole seconds on the clock, from 0 to 999.
    int SecondsLeft() const;

    /// An entry of the game's row in the MiniGameDetail table.
    int Num(int index) const;
    /// This play included.
    int GetPlayCount() const;

    /// Clones a template of Main/Prototypes/ as a child of the game, so that it goes when the game does.
    Ref<Sprite> CreateSprite(std::string_view prototype);
    std::vector<Ref<Sprite>> CreateHiddenSprites(std::string_view prototype, int count);

    int Sequence = ePlay;
    float m_ProductCnt = 0;  ///< Ticks, for the game's own waits.
    float m_Time = 0;
    /// The play is measured against the record's special best, not the game's own.
    bool m_isSpecialScore = false;
    Ref<PetModelManager> m_PetManager;

private:
    void OnCreate() final;
    void OnPause(bool isPaused) final;

    void InitAwake();
    void AdvancePlayCount();
    void RunStep();
    void StartResult();
    void UpdateText();

    const eMiniGameIDs m_MiniGameId;
    const Pattern m_Pattern;

    Ref<Sprite> m_StopButton;
    Ref<Sprite> m_SettingButton;
    Ref<TextSprite> m_TimeText;
    Ref<TextSprite> m_ScoreNumText;

    Ref<MiniGameTotal> m_MiniGameTotalCtrl;
    std::unique_ptr<HighScoreDate> m_HighScoreDate;
    int m_PlayPrice = 0;
    bool m_isSuccess = false;
    bool isFirstInit = true;
};

}  // namespace fluffin
