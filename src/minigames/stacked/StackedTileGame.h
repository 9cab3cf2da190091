#pragma once

#include "minigames/frame/MiniGameBase.h"
#include "minigames/stacked/TileStack.h"

namespace fluffin {

/// Both stacked games: take free tiles off in pairs until the board is empty.
class StackedTileGame : public MiniGameBase {
public:
    int ShownScore() const override;
    const TileStack& Stack() const { return m_Stack; }

    /// A debug aid: removes a free pair as the player would.
    void i_CheatPaiDelete();
    /// A debug aid: lines the sprites up by their pictures.
    void DebugSortPosition();

protected:
    StackedTileGame(eMiniGameIDs id, const TileSet& set);

private:
    enum Step { eDropping = 10 };

    void Bind(Fields& fields) override;
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void i_SetShuffleActions();
    /// Shows the tiles that many ticks into their drop; true once all have landed.
    bool ShuffleAction(float ticks);

    void Play();
    bool TouchShuffleButton();
    void Touch();
    /// Selects that tile, or none.
    void i_CursorSwitch(std::optional<int> tile);
    void RemovePair(int first, int second);
    void ShowTiles();

    const TileSet m_Set;

    Ref<Sprite> m_BaseObj;
    Ref<Object> m_ObjRoot;
    Ref<Sprite> m_Cursor;
    Ref<Sprite> m_ShuffleButton;
    bool isEasyMode = false;  ///< Covered tiles are dimmed.

    TileStack m_Stack;
    std::vector<Ref<Sprite>> m_PaiObjsList;  ///< By the stack's indices; none for a removed tile.
    std::optional<int> m_touchNumber;        ///< The selected tile.
    int m_deleteCount = 0;
    bool isShuffle = false;  ///< No pair is free.
    float m_ShuffleButtonAnimationCount = 0;
};

}  // namespace fluffin
