/*
 * Runs a game of falling blocks in which the player trades blocks with a tray and scores for
 * completed lines. In a playing frame the board moves first, completed lines become points and
 * effects, a press is handled, and the result is drawn last. The board knows only kinds and
 * positions, which ShowBlocks maps onto a pool of sprites.
 */
#include "actiongames/exchange/ExChanger.h"

#include "actiongames/effects/EffectBomb.h"
#include "actiongames/exchange/ExChangeTextEffect.h"
#include "actiongames/exchange/ExChangeTray.h"
#include "frame/Controls.h"
#include "minigames/frame/pieces/Pieces.h"

namespace fluffin {
namespace {

constexpr int kPointsPerBlock = 10;
constexpr float kWaitingAlpha = 0.5f;

}  // namespace

REGISTER_COMPONENT(ExChanger);

void ExChanger::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_BlockRoot, m_BaseBlock, m_Tray, m_VanishEffectBase, m_ScoreTextEff, m_EffBomb);
    BIND_OPTIONAL(FallSpeed);
}

/// The plate keeps its block from the play before.
void ExChanger::StartPlay() {
    m_Score = 0;
    m_Board = {};
    m_Board.FillStartingRows();
    ShowBlocks();
}

void ExChanger::ExecStep() {
    if (isTimeUp()) {
        GoTo(eResult);
    } else if (const std::optional<int> cell = m_Board.Overflow()) {
        m_EffBomb->Initialize(ExChangeBoard::i_GetIndexPosition(*cell));
        GoTo(eResult);
    } else if (TouchStopButton()) {
        GoTo(ePause);
    } else {
        Play();
    }
}

MiniGameBase::Outcome ExChanger::FinishPlay() {
    // Besides the time, only an overflow leads from ExecStep to eResult, so time left over means
    // that the stacks grew too high.
    const bool hasLasted = isTimeUp();
    return {m_Score, hasLasted ? eFinishState::eFinish : eFinishState::eGAMEOVER, hasLasted};
}

void ExChanger::Play() {
    // Comes before i_BlockFall, so a block released here starts to fall in the same frame.
    m_Board.i_CalcFallBlockCreate();
    for (const ExChangeBoard::Vanished& cells : m_Board.i_BlockFall(FallSpeed)) Reward(cells);
    if (Input::isPressed()) Touch(Input::Position());
    ShowBlocks();
}

void ExChanger::Touch(Vec2 point) {
    const std::optional<int> held = m_Tray->GetItemID();
    if (const std::optional<int> cell = m_Board.TouchBlock(point)) {
        PlaySe("CARD_OPEN");
        // The tray has to copy the kind before Exchange or Take changes the cell. The kind it held
        // was read above for the same reason.
        m_Tray->SetTrayObjIndex(m_Board.m_StaticBlocks.at(*cell));
        if (held) {
            Reward(m_Board.Exchange(*cell, *held));
        } else {
            m_Board.Take(*cell);
        }
    } else if (held && m_Board.Drop(point, *held)) {
        PlaySe("CARD_OPEN");
        m_Tray->SetTrayObjIndex(std::nullopt);
    }
}

void ExChanger::Reward(const ExChangeBoard::Vanished& cells) {
    // An exchange that completes no line ends up here with an empty list, which would also make
    // the mean below divide by zero.
    if (cells.empty()) return;

    PlaySe("SE_DELETE_PLATE");
    Vec2 sum(0);
    for (const int cell : cells) {
        const Vec2 position = ExChangeBoard::i_GetIndexPosition(cell);
        Spawn(m_VanishEffectBase, Owner())->SetPosition(position);
        sum += position;
    }
    const int count = static_cast<int>(cells.size());
    m_Score += count * kPointsPerBlock;
    // Three cells give 30 points, shown at the mean of their positions.
    Spawn(m_ScoreTextEff, m_BlockRoot)->SetText(count * kPointsPerBlock, sum / static_cast<float>(count));
}

void ExChanger::ShowBlocks() {
    // Hiding all sprites first keeps those left over from a fuller frame out of sight.
    HidePieces(m_Sprites);
    size_t used = 0;
    const auto show = [&](int kind, Vec2 position, float alpha) {
        // The pool grows only when a frame has more blocks than any before it.
        if (used == m_Sprites.size()) m_Sprites.push_back(Spawn(m_BaseBlock, m_BlockRoot));
        Sprite& sprite = *m_Sprites.at(used++);
        sprite.SetVisible(true);
        sprite.SetFrame(kind);
        sprite.SetPosition(position);
        sprite.SetAlpha(alpha);
    };

    for (int cell = 0; cell < ExChangeBoard::kCells; ++cell) {
        if (const auto kind = m_Board.m_StaticBlocks.at(cell)) show(*kind, ExChangeBoard::i_GetIndexPosition(cell), 1);
    }
    if (const auto& next = m_Board.m_StanbyBlock) show(next->kind, next->position, kWaitingAlpha);
    for (const ExChangeBoard::Block& block : m_Board.m_FreeFallBlock) show(block.kind, block.position, 1);
}

}  // namespace fluffin
