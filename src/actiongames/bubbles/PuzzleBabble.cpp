/*
 * Plays the bubble shooter as a chain of steps: ExecStep runs the step that Sequence names, then
 * redraws the field from m_Field. A shot goes from Aim through Fly to JudgeShot, which either
 * sends a completed group on to pop and fall or takes the low bubbles away; Reload then leads back
 * to Aim. BeginFrame counts the time towards a drop of the field, but CheckDrop starts the drop
 * only once a shot has been judged. CheckEndGame leaves its verdict in isClear, which FinishPlay
 * turns into the outcome.
 */
#include "actiongames/bubbles/PuzzleBabble.h"

#include <algorithm>

#include "actiongames/effects/EffectBomb.h"
#include "frame/Controls.h"
#include "minigames/frame/pieces/FloatingScores.h"

namespace fluffin {
namespace {

constexpr int kPointsPerBubbleNum = 1;
constexpr int kMostPoints = 9'999'999;
constexpr int kClockRunsBelow = 30;

constexpr int kFirstArrowFrame = 5;
constexpr int kFirstTrailFrame = 10;
constexpr int kPopEffects = 30;

constexpr float FALL_COUNT = 360;  // Ticks between drops of the field.
constexpr float kFallTicks = 20;
constexpr float kFallTargetY = -424;
constexpr Vec2 kLostShotTextOffset{0, -192};

/// A loose bubble drifts down and away from the middle.
Vec2 FallingPosition(Vec2 start, float progress) {
    // At full progress x has doubled and y has moved by half of (y - 424). From (100, 200) the
    // whole way is (100, -112), so the bubble ends at (200, 88).
    return start + (start + Vec2(start.x, kFallTargetY)) / 2.f * progress;
}

}  // namespace

REGISTER_COMPONENT(PuzzleBabble);

PuzzleBabble::PuzzleBabble()
    : MiniGameBase(eMiniGameIDs::ePuzzleBabble,
                   {.countdownBelow = kClockRunsBelow, .isTimeCapped = true, .pauseSteps = {ePlay}}) {}

void PuzzleBabble::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_BabbleRoot, m_BulletBabble, m_BulletBabbleEffect, m_Arrows, m_EffectFinish, m_ScoreAddText);
}

void PuzzleBabble::Build() {
    ADD_SCORE_NUM = Num(kPointsPerBubbleNum);
    // One sprite for each cell, in cell order, because ShowField finds a bubble's sprite by its
    // cell number.
    m_Sprites = CreateHiddenSprites("PuzzleBabbleUI", BubbleField::kCells);
    for (const Ref<Sprite>& sprite : m_Sprites) sprite->Owner().SetParent(m_BabbleRoot);
    for (const Ref<Sprite>& sprite : CreateHiddenSprites("BabbleEffect", kPopEffects)) {
        m_BabbleEffects.emplace_back(sprite);
    }
}

void PuzzleBabble::StartPlay() {
    // The field is dealt before Reload asks it for the colour of the first shot.
    m_Field.Deal();
    m_Score = 0;
    Reload();
    ShowField();
}

void PuzzleBabble::BeginFrame() {
    m_ScoreAddText->Exec();
    for (BabbleEffect& effect : m_BabbleEffects) effect.ExecUpdate();
    // Later steps don't count towards the drop, and neither does the time that a drop itself
    // takes. The count may run past FALL_COUNT, as nothing starts here.
    if (Sequence >= kClockRunsBelow) return;

    if (m_Field.isDropping()) {
        m_Field.AdvanceDrop();
    } else {
        memoryOfFall += Ticks();
    }
}

void PuzzleBabble::ExecStep() {
    RunStepOfShot();
    ShowField();
}

MiniGameBase::Outcome PuzzleBabble::FinishPlay() {
    m_Arrows->SetVisible(false);
    if (isClear) return {.score = m_Score, .state = eFinishState::eFinish, .isSuccess = true};
    return {.score = 0, .state = eFinishState::eGAMEOVER, .isSuccess = true};
}

void PuzzleBabble::RunStepOfShot() {
    switch (Sequence) {
    case ePlay:
        Aim();
        break;
    case eFlight:
        Fly();
        break;
    case eStuck:
        JudgeShot();
        break;
    case eVanish:
        PopGroup();
        break;
    case eVanishing:
        // PopGroup still had to read the colours, so the group leaves the field one step later. It
        // has to be gone before StartFalls asks for loose bubbles.
        for (const int cell : m_SearchIndex) m_Field.Remove(cell);
        CheckDrop();
        GoTo(eFall);
        break;
    case eFall:
        StartFalls();
        break;
    case eFalling:
        // With nothing falling the step ends at once. Otherwise the loose bubbles stay in the
        // field for these ticks, so that ShowField can move them.
        if (m_Field.hasFalling() && !Wait(kFallTicks)) break;
        m_Field.RemoveFallen();
        GoTo(eReload);
        break;
    case eReload:
        Reload();
        break;
    default:
        break;
    }
}

void PuzzleBabble::Aim() {
    if (CheckEndGame()) return GoTo(eResult);

    if (Input::isHeld()) {
        m_Arrows->SetVisible(true);
        m_Arrows->SetRotation(BubbleShot::RotationAlong(Input::Position() - m_Arrows->Position()));
    }
    if (Input::isReleased()) m_Arrows->SetVisible(false);

    // The stop button comes before the shot, so that a touch on it pauses and doesn't shoot as
    // well.
    if (TouchStopButton()) return GoTo(ePause);
    if (!Input::isReleased()) return;
    if (const std::optional<BubbleShot> shot = BubbleShot::Towards(Input::Position())) {
        PlaySe("BABBLE_SHOOT");
        m_Shot = *shot;
        // The frame of the shot's sprite is its colour: colour 2 has trail frame 12 and arrow
        // frame 7.
        m_BulletBabbleEffect->SetFrame(kFirstTrailFrame + ShotColor());
        GoTo(eFlight);
    }
}

void PuzzleBabble::Fly() {
    // LandingCell needs both ends of this frame's way, so the start is kept before Advance changes
    // it.
    const Vec2 from = m_Shot.position;
    m_BulletBabbleEffect->SetRotation(BubbleShot::RotationAlong(m_Shot.Velocity));
    m_Shot.Advance();
    m_BulletBabble->SetPosition(m_Shot.position);
    m_BulletBabbleEffect->SetPosition(m_Shot.position);
    m_BulletBabbleEffect->SetVisible(true);

    if (const std::optional<int> cell = m_Field.LandingCell(from, m_Shot.position)) {
        bulletSetIndex = *cell;
        m_Field.Put(*cell, ShotColor());
        PutShotAway();
        PlaySe("TITLE_TOUCH");
        GoTo(eStuck);
    } else if (m_Shot.position.y - BubbleField::BABBLE_HALF_SIZE >= kVirtualSize.y / 2) {
        // The shot is wholly above the top edge by now, so its text goes 192 units lower.
        AddScore(m_Shot.position + kLostShotTextOffset, -1);
        PutShotAway();
        Reload();
    }
    // Checked after the landing, because the bubble just put down may be the fatal one. This GoTo
    // then replaces the step chosen above.
    if (CheckEndGame()) {
        PutShotAway();
        GoTo(eResult);
    }
}

void PuzzleBabble::JudgeShot() {
    m_SearchIndex = m_Field.FindGroup(bulletSetIndex);
    if (!m_SearchIndex.empty()) return GoTo(eVanish);

    // No group was completed, so each low bubble goes and costs the worth of one bubble.
    for (const int cell : m_Field.LowBubbles()) {
        m_Field.Remove(cell);
        AddScore(m_Field.Position(cell), -1);
    }
    CheckDrop();
    GoTo(eReload);
}

void PuzzleBabble::PopGroup() {
    for (const int cell : m_SearchIndex) {
        PlaySe("TRUE");
        // When every effect is busy the bubble pops without one, but it still scores.
        const auto effect = std::ranges::find_if(m_BabbleEffects, &BabbleEffect::isIdle);
        if (effect != m_BabbleEffects.end()) effect->SetActionStart(m_Field.At(cell).color, m_Field.Position(cell));
        AddScore(m_Field.Position(cell), 1);
    }
    GoTo(eVanishing);
}

void PuzzleBabble::StartFalls() {
    for (const int cell : m_Field.FallCheckAdvance()) AddScore(m_Field.Position(cell), 1);
    GoTo(eFalling);
}

void PuzzleBabble::Reload() {
    m_BulletBabble->SetFrame(m_Field.BulletRottery());
    m_BulletBabble->SetVisible(true);
    m_Arrows->SetFrame(kFirstArrowFrame + ShotColor());
    GoTo(ePlay);
}

void PuzzleBabble::PutShotAway() {
    m_BulletBabble->SetVisible(false);
    m_BulletBabble->SetPosition(BubbleShot::BULLET_DEAFULT_POS);
    m_BulletBabbleEffect->SetVisible(false);
}

void PuzzleBabble::CheckDrop() {
    if (CheckEndGame() || memoryOfFall < FALL_COUNT) return;
    memoryOfFall = 0;
    m_Field.StartDrop();
}

bool PuzzleBabble::CheckEndGame() {
    // The fatal cell comes before the clock, so a bubble there loses the play even in the frame in
    // which the time runs out. A call that finds one also sets off the burst and its sound.
    if (const std::optional<int> cell = m_Field.FatalCell()) {
        m_EffectFinish->Initialize(m_Field.Position(*cell));
        PlaySe("EXPLODE");
        isClear = false;
        return true;
    }
    isClear = isTimeUp();
    return isClear;
}

void PuzzleBabble::AddScore(Vec2 position, int bubbles) {
    const int points = bubbles * ADD_SCORE_NUM;
    m_ScoreAddText->Show(position, points);
    // The text shows the full change even where the score is held at a limit: a lost shot at 0
    // shows the loss and leaves 0.
    m_Score = Clamp(m_Score + points, 0, kMostPoints);
}

void PuzzleBabble::ShowField() {
    const float progress = m_ProductCnt / kFallTicks;
    for (int cell = 0; cell < BubbleField::kCells; ++cell) {
        const BubbleField::Babble& bubble = m_Field.At(cell);
        Sprite& sprite = *m_Sprites.at(cell);
        sprite.SetVisible(bubble.isOccupied);
        sprite.SetFrame(bubble.color);
        sprite.SetPosition(FallingPosition(m_Field.Position(cell), bubble.isFall ? progress : 0));
        sprite.SetAlpha(bubble.isFall && progress > 0 ? progress : 1);
    }
}

}  // namespace fluffin
