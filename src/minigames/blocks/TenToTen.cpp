/*
 * Runs the block placing game on top of MiniGameBase, with BlockBoard as the judge of moves and
 * TenToItem as the pieces. Play handles one frame of touch: pick up, follow, drop. An empty tray
 * leads to the refill step, which deals one piece per slot and returns to play. After each deal
 * and each successful drop the game checks that some piece still fits, and ends if none does. The
 * sprites hold no state of their own; ShowBoard repaints them from m_Board.
 */
#include "minigames/blocks/TenToTen.h"

#include <algorithm>

#include "frame/Controls.h"
#include "minigames/blocks/TenToItem.h"
#include "minigames/frame/pieces/Lots.h"
#include "minigames/frame/pieces/SwellAndFade.h"

namespace fluffin {
namespace {

constexpr int kPointsPerLine = 50;
constexpr SwellAndFade::Look kClearing{.growthPerFrame = 1.05f, .ticks = 20 * Ticks()};

}  // namespace

REGISTER_COMPONENT(TenToTen);

int TenToTen::ShownScore() const {
    return m_DeleteLine * kPointsPerLine;
}

void TenToTen::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_GroundBase, m_BasePanel, m_PanelRoot, m_Frames);
}

void TenToTen::Build() {
    // Both lists are filled in cell order, since ShowBoard uses the cell as their index.
    for (int cell = 0; cell < BlockBoard::kCells; ++cell) {
        m_GroundPanelList.push_back(SpawnAt(m_GroundBase, cell));
        m_BasePanelList.push_back(SpawnAt(m_BasePanel, cell));
    }
}

void TenToTen::StartPlay() {
    // Leaves the tray empty, so that Play asks for a refill.
    DestroyAll(m_SettingItemList);
    m_Board = BlockBoard();
    m_DeleteLine = 0;
    ShowBoard();
}

void TenToTen::ExecStep() {
    if (Sequence == eRefill) {
        i_ItemsCreate();
    } else {
        Play();
    }
}

MiniGameBase::Outcome TenToTen::FinishPlay() {
    PutBack();
    // Running out of time is the regular finish; ending earlier means that no piece fitted.
    return {ShownScore(), isTimeUp() ? eFinishState::eFinish : eFinishState::eGAMEOVER, isTimeUp()};
}

void TenToTen::Play() {
    // The last frame's touch still counts.
    if (isTimeUp()) GoTo(eResult);

    // Tested before the pieces, so a touch on the button doesn't also pick up or drop one. A held
    // piece goes home before the pause.
    if (TouchStopButton()) {
        PutBack();
        GoTo(ePause);
    } else if (m_SettingItemList.empty()) {
        GoTo(eRefill);
    } else if (!m_Held) {
        if (Input::isPressed()) PickUp();
    } else if (Input::isReleased()) {
        Drop();
    } else if (Input::isHeld()) {
        m_Held->FollowObject();
    }
}

void TenToTen::i_ItemsCreate() {
    for (const Ref<Sprite>& slot : m_Frames) {
        const PanelInfo& shape = AnyOf(PANEL_TYPES);
        const Ref<TenToItem> piece = Object::Create("TenToItem", Owner())->Add<TenToItem>();
        piece->InitializeItems(shape, m_BasePanel, slot->Position());
        m_SettingItemList.push_back(piece);
    }
    GoTo(ePlay);
    // Follows GoTo(ePlay) so that eResult replaces it when none of the new pieces fits.
    if (!i_SetItemSpaceCheck()) GoTo(eResult);
}

void TenToTen::PickUp() {
    for (const Ref<TenToItem>& piece : m_SettingItemList) {
        // If touch areas overlap, the last piece in the tray wins.
        if (piece->isTouchItem()) m_Held = piece;
    }
}

void TenToTen::Drop() {
    // The piece is aimed by its top left cell, not by the finger, and at full size even while it
    // is still growing.
    const std::optional<int> place = BlockBoard::CellAt(m_Held->GetFirstArrayPosition());
    if (!place || !m_Board.setItemcheck(m_Held->Shape(), *place)) {
        PlaySe(kSoundNo);
        PutBack();
        return;
    }
    PlaySe("TRUE");
    ScoreLines(m_Board.Place(m_Held->Shape(), *place));
    // The list entry is found by comparing with m_Held, so it must go before the piece is
    // destroyed.
    std::erase(m_SettingItemList, m_Held);
    m_Held.Destroy();
    ShowBoard();
    if (!i_SetItemSpaceCheck()) GoTo(eResult);
}

void TenToTen::PutBack() {
    // The piece stays in m_SettingItemList while held, so emptying the hand is enough. With an
    // empty hand this does nothing.
    if (m_Held) std::exchange(m_Held, nullptr)->BackDefaultPosition();
}

void TenToTen::ScoreLines(const BlockBoard::Cleared& cleared) {
    // A row and a column filled at once are two lines, worth 100 points, though they share a cell
    // and leave 19 ghosts.
    m_DeleteLine += cleared.rows + cleared.columns;
    for (int row = 0; row < cleared.rows; ++row) PlaySe("BIG_GET");
    for (const auto& [cell, frame] : cleared.frames) {
        const Ref<Sprite> ghost = SpawnAt(m_BasePanel, cell);
        ghost->SetFrame(frame);
        ghost->Owner().Add<SwellAndFade>(kClearing);
    }
}

bool TenToTen::i_SetItemSpaceCheck() const {
    const auto fits = [&](const Ref<TenToItem>& piece) { return m_Board.FitsAnywhere(piece->Shape()); };
    // An empty tray passes, because a refill follows.
    return m_SettingItemList.empty() || std::ranges::any_of(m_SettingItemList, fits);
}

void TenToTen::ShowBoard() {
    for (int cell = 0; cell < BlockBoard::kCells; ++cell) {
        const std::optional<int> frame = m_Board.FrameAt(cell);
        m_GroundPanelList.at(cell)->SetVisible(!frame && !m_Board.isIntrusionDisabled(cell));
        m_BasePanelList.at(cell)->SetVisible(frame.has_value());
        if (frame) m_BasePanelList.at(cell)->SetFrame(*frame);
    }
}

Ref<Sprite> TenToTen::SpawnAt(Ref<Sprite> original, int cell) {
    const Ref<Sprite> sprite = Spawn(original, m_PanelRoot);
    sprite->SetPosition(BlockBoard::kGrid.Position(cell));
    return sprite;
}

}  // namespace fluffin
