#pragma once

#include "minigames/blocks/BlockBoard.h"
#include "minigames/frame/MiniGameBase.h"

namespace fluffin {

class TenToItem;

/// The block placing game: drag pieces from the tray onto the board and fill its rows and columns.
class TenToTen : public MiniGameBase {
public:
    TenToTen() : MiniGameBase(eMiniGameIDs::eTentoTen, {.countdownBelow = ePlay + 1}) {}

    int ShownScore() const override;
    const BlockBoard& Board() const { return m_Board; }
    const std::vector<Ref<TenToItem>>& Tray() const { return m_SettingItemList; }

private:
    enum Step { eRefill = 20 };

    void Bind(Fields& fields) override;
    void Build() override;
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void Play();
    void i_ItemsCreate();
    void PickUp();
    void Drop();
    void PutBack();
    void ScoreLines(const BlockBoard::Cleared& cleared);
    /// False when none of the pieces on offer fits anywhere.
    bool i_SetItemSpaceCheck() const;
    void ShowBoard();
    Ref<Sprite> SpawnAt(Ref<Sprite> original, int cell);

    Ref<Sprite> m_GroundBase;
    Ref<Sprite> m_BasePanel;
    Ref<Object> m_PanelRoot;
    std::vector<Ref<Sprite>> m_Frames;  ///< The tray's slots.

    std::vector<Ref<Sprite>> m_GroundPanelList;
    std::vector<Ref<Sprite>> m_BasePanelList;
    BlockBoard m_Board;
    std::vector<Ref<TenToItem>> m_SettingItemList;
    Ref<TenToItem> m_Held;
    int m_DeleteLine = 0;
};

}  // namespace fluffin
