#pragma once

#include <vector>

#include "frame/Singleton.h"
#include "walk/field/LabyrinthChip.h"
#include "walk/rules/ItemStages.h"

namespace fluffin {

/// The maze's floor, which remembers where the piece has been.
class LabyrinthManager : public Singleton<LabyrinthManager> {
public:
    /// Shows that round's floor, untrodden and unscrolled. The chips are made at the first call.
    void Initialize(int round);
    /// Wipes the footprints and opens every chip again.
    void ResetChipNumber(int round);
    void MapChipActivateSwtich(bool isActive);
    void ExecUpdate();

    /// Whether the piece may still enter it; false outside the maze.
    bool CheckGoChipNum(int chip) const;
    /// The piece leaves the chip, which closes behind it.
    void SetNotChip(int chip);
    /// The piece enters the chip.
    void SetChipAnimation(int chip) { m_LabyrinthChips.at(chip).SetUpdown(); }
    std::vector<Ref<Sprite>> SpritesOf(const std::vector<int>& chips) const;

    /// Moves the floor, the walls and the items down.
    void ObjectScroll(float distance);
    void ResetScrool() { ObjectScroll(-nScrool); }
    float Scroll() const { return nScrool; }

    /// For debugging: turns the chip under a point a little, greys out a chip, and clears all tints.
    void DEBUG(Vec2 point);
    void DEBUG(int chip);
    void DEFAULTDEBUGCOLOR();

    ItemStages m_Stages;

private:
    std::vector<LabyrinthChip> m_LabyrinthChips;
    float nScrool = 0;
};

}  // namespace fluffin
