/*
 * Keeps one `LabyrinthChip` per chip of the maze, at the index that is its number, and reuses them
 * from round to round. The floor is also the record of the walk: `SetNotChip` closes a chip,
 * `CheckGoChipNum` reports it, and only a reset opens it again. Scrolling shifts the parent
 * layers, so the chips keep their local positions.
 */
#include "walk/field/LabyrinthManager.h"

#include "frame/AudioManager.h"
#include "frame/consts/Maze.h"
#include "frame/consts/Screen.h"
#include "walk/field/FieldLayers.h"
#include "walk/rules/Chips.h"

namespace fluffin {

void LabyrinthManager::Initialize(int round) {
    ResetScrool();
    // Starts at the number of chips already made, so later calls add none.
    for (int chip = std::ssize(m_LabyrinthChips); chip < Consts::MAP_CHIP_MAX; ++chip) {
        m_LabyrinthChips.emplace_back(CreateOnField("Main/Prototypes/MapChip", kFloorLayer, ChipCentre(chip)));
    }
    ResetChipNumber(round);
    MapChipActivateSwtich(true);
}

void LabyrinthManager::ResetChipNumber(int round) {
    for (LabyrinthChip& chip : m_LabyrinthChips) chip.SetReset(round);
}

void LabyrinthManager::MapChipActivateSwtich(bool isActive) {
    for (const LabyrinthChip& chip : m_LabyrinthChips) chip.ChipSpr->SetActive(isActive);
}

void LabyrinthManager::ExecUpdate() {
    for (LabyrinthChip& chip : m_LabyrinthChips) chip.ExecUpdate();
}

bool LabyrinthManager::CheckGoChipNum(int chip) const {
    // The range is tested first because `at` would throw for a chip outside.
    return isInMaze(chip) && m_LabyrinthChips.at(chip).CheckGO();
}

void LabyrinthManager::SetNotChip(int chip) {
    // A chip that is already closed makes no second step sound.
    if (!CheckGoChipNum(chip)) return;
    PlaySe("FOOT_STEP");
    m_LabyrinthChips.at(chip).SetNotAnimation();
}

std::vector<Ref<Sprite>> LabyrinthManager::SpritesOf(const std::vector<int>& chips) const {
    std::vector<Ref<Sprite>> sprites;
    for (const int chip : chips) sprites.push_back(m_LabyrinthChips.at(chip).ChipSpr);
    return sprites;
}

void LabyrinthManager::ObjectScroll(float distance) {
    nScrool += distance;
    // The position comes from the total, not the step: scrolling by 30 and then 20 puts every
    // layer at -50.
    for (const std::string_view layer : kFieldLayers) Object::FindInScene(layer)->SetPosition(Vec2(0, -nScrool));
}

void LabyrinthManager::DEBUG(Vec2 point) {
    Sprite& chip = *m_LabyrinthChips.at(NowNumberGet(point)).ChipSpr;
    chip.SetRotation(chip.Rotation() + 1);
}

void LabyrinthManager::DEBUG(int chip) {
    // `SetReset` does not touch the tint, so it outlasts a new round until `DEFAULTDEBUGCOLOR`.
    m_LabyrinthChips.at(chip).ChipSpr->SetTint(Consts::DONT_TOUCH_COLOR);
}

void LabyrinthManager::DEFAULTDEBUGCOLOR() {
    for (const LabyrinthChip& chip : m_LabyrinthChips) chip.ChipSpr->SetTint(Consts::DEFAULT_COLOR);
}

}  // namespace fluffin
