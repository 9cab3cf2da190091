#pragma once

#include <optional>

#include "platform/Host.h"

namespace fluffin {

/// Paints stage files for the stacked games: `--scene HongKongEditor` or `--scene PokeTwoEditor`.
class StageEditor : public Component {
private:
    struct PlacedTile {
        Ref<Sprite> m_Sprite;
        int m_Depth = 0;
    };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnGui() override;

    /// The cell under the pointer, unless this level already has a tile there.
    std::optional<int> CheckSettingPosition() const;
    void Place(Vec2 position);
    void NextLevel();
    void i_NowSheetPositionChange(bool isShifted);
    /// The rows of the stage file.
    std::string i_ChangeText() const;
    void SaveText() const;

    /// Its size is the tile's.
    Ref<Sprite> m_BaseObj;
    Ref<Object> m_OBJROOT;
    int m_SheetSide = 0;  ///< In cells.
    float m_TopRowY = 0;
    int SETTING_MAX = 0;
    std::string m_OutputFolder;  ///< Below the data folder.

    std::vector<Ref<Sprite>> m_Sheet;
    std::vector<PlacedTile> m_SettingObjectList;
    int m_DepthLevel = 0;
    bool isMoveMode = false;  ///< The sheet stands half a cell lower.
};

}  // namespace fluffin
