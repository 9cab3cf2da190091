/*
 * Lays out a grid of half-transparent cells once, then puts a tile of the current level on the
 * cell under the held pointer. Placed tiles go into one list, in the order of placing, which
 * serves the test for taken places, the dimming of other levels, the counter and the rows of the
 * written file. The panel's buttons write that file, change the level or shift the sheet by half a
 * cell.
 */
#include "minigames/tools/StageEditor.h"

#include <algorithm>

#include "frame/consts/Screen.h"
#include "minigames/frame/pieces/Pieces.h"
#include "platform/core/Math.h"
#include "platform/files/Storage.h"
#include "platform/graphics/Gui.h"

namespace fluffin {
namespace {

// Also the length of the colour table, so that levels 0 to 4 each have a tint.
constexpr int DEPTH_MAX = 5;
constexpr float PAI_HEIGHT_SPECIAL_SPACE = 6;  // Two rows overlap by this much.
constexpr float kDepthPerLevel = -20;
constexpr float kSheetAlpha = 0.5f;
constexpr float kOtherLevelAlpha = 0.75f;
constexpr std::array<Color, DEPTH_MAX> kLevelColors{Consts::DEFAULT_COLOR, Color::Bytes(255, 0, 0),
                                                    Color::Bytes(0, 255, 0), Color::Bytes(0, 255, 255),
                                                    Color::Bytes(255, 235, 4)};

/// A field of the panel, whose two rows stay above the sheet so that a button's press paints nothing.
Rect PanelField(int row, int column, int columns) {
    // With three columns, the middle field is centred at 1.5 thirds, which is half the screen's
    // width.
    const Vec2 size{Screen::Size().x / columns, Screen::Size().y / 20};
    return Rect::Around(size * Vec2(column + 0.5f, row + 0.5f), size - 6.0f);
}

}  // namespace

REGISTER_COMPONENT(StageEditor);

void StageEditor::Bind(Fields& fields) {
    BIND(m_BaseObj, m_OBJROOT, m_SheetSide, m_TopRowY, SETTING_MAX, m_OutputFolder);
}

void StageEditor::OnCreate() {
    const Vec2 pitch = m_BaseObj->Size() - Vec2(0, PAI_HEIGHT_SPECIAL_SPACE);
    for (int row = 0; row < m_SheetSide; ++row) {
        for (int column = 0; column < m_SheetSide; ++column) {
            const Ref<Sprite> cell = m_Sheet.emplace_back(Spawn(m_BaseObj, m_OBJROOT));
            cell->SetAlpha(kSheetAlpha);
            // Columns are centred on x = 0: a side of 4 gives the factors -1.5, -0.5, 0.5 and 1.5.
            // Rows run downwards from the top one.
            cell->SetPosition({pitch.x * (column - (m_SheetSide - 1) / 2.0f), m_TopRowY - pitch.y * row});
        }
    }
}

void StageEditor::OnUpdate() {
    // Holding paints in each update, so a drag fills many cells. The test for a taken place keeps
    // a resting pointer from piling up tiles.
    if (!Input::isHeld()) return;
    if (const std::optional<int> cell = CheckSettingPosition()) Place(m_Sheet.at(*cell)->Position());
}

std::optional<int> StageEditor::CheckSettingPosition() const {
    // Tiles of other levels do not block the place, so levels can overlap. The test uses the
    // placed sprites and not the cells, so it still works once the sheet has shifted.
    const bool isTaken = std::ranges::any_of(m_SettingObjectList, [&](const PlacedTile& tile) {
        return tile.m_Depth == m_DepthLevel && tile.m_Sprite->Contains(Input::Position());
    });
    return isTaken ? std::nullopt : PieceUnderPointer(m_Sheet);
}

void StageEditor::OnGui() {
    const auto count = std::ssize(m_SettingObjectList);
    Gui::Label(PanelField(0, 0, 2), fmt::format("現在の設置数:{},残り:{}", count, SETTING_MAX - count));
    Gui::Label(PanelField(0, 1, 2), fmt::format("現在の深度レベル:{}", m_DepthLevel));

    const Gui::Style style{.fontSize = 15, .color = kInk, .anchor = {0.5f, 0.5f}};
    if (Gui::Button(PanelField(1, 0, 3), "データ出力", style)) SaveText();
    if (Gui::Button(PanelField(1, 1, 3), "震度レベル変更", style)) NextLevel();
    const std::string shiftCaption = fmt::format("ずらしモード:{}", isMoveMode ? "True" : "False");
    if (Gui::Button(PanelField(1, 2, 3), shiftCaption, style)) i_NowSheetPositionChange(!isMoveMode);
}

void StageEditor::Place(Vec2 position) {
    const Ref<Sprite> tile = Spawn(m_BaseObj, m_OBJROOT);
    tile->SetPosition(position);
    tile->SetDepth(kDepthPerLevel * m_DepthLevel);
    tile->SetTint(kLevelColors.at(m_DepthLevel));
    m_SettingObjectList.push_back({tile, m_DepthLevel});
}

void StageEditor::NextLevel() {
    // A new level starts with the sheet unshifted. After level 4 comes level 0 again.
    i_NowSheetPositionChange(false);
    m_DepthLevel = (m_DepthLevel + 1) % DEPTH_MAX;
    for (const auto& [sprite, level] : m_SettingObjectList) {
        sprite->SetAlpha(level == m_DepthLevel ? 1 : kOtherLevelAlpha);
    }
}

void StageEditor::i_NowSheetPositionChange(bool isShifted) {
    // The sheet moves relative to where it stands, so asking for the present mode again must do
    // nothing, or the cells would drift by half a tile with each call.
    if (std::exchange(isMoveMode, isShifted) == isShifted) return;
    const float halfCell = m_BaseObj->Size().y / 2;
    for (const Ref<Sprite>& cell : m_Sheet) cell->Move({0, isShifted ? -halfCell : halfCell});
}

std::string StageEditor::i_ChangeText() const {
    std::string text;
    for (const auto& [sprite, level] : m_SettingObjectList) {
        // Rows keep the order of placing and are not sorted by level.
        text += fmt::format("{},{},{}\n", sprite->Position().x, sprite->Position().y, level);
    }
    return text;
}

void StageEditor::SaveText() const {
    Log::Line("セーブだぜ");
    try {
        // The name is fixed. The added line break makes the text end with an empty line. A system
        // error is only logged, and the placed tiles stay in the list for another try.
        Storage::Write(m_OutputFolder + "test.txt", i_ChangeText() + "\n");
    } catch (const std::system_error& error) {
        Log::Warning(error.what());
    }
}

}  // namespace fluffin
