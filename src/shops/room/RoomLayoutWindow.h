#pragma once

#include <array>
#include <utility>
#include <vector>

#include "frame/ui/Scroller.h"
#include "platform/Host.h"

namespace fluffin {

class RoomLayoutButton;
class ScroolBar;

/// The furniture, on two tabs: the catalogue by series, and the pieces won from the capsule machine.
/// Touching a piece that the player owns places it at once.
class RoomLayoutWindow : public Component {
public:
    /// One frame of dragging the list that is shown.
    void ScroolCheck();
    /// One frame of the tabs, the sort button and the pieces.
    void ExecUpdate();

    bool TouchCloseButton();
    bool TouchGachaButton();
    bool TouchHelpButton();
    /// Whether a locked piece was touched since this was last asked.
    bool isWindowPrintWidh() { return std::exchange(m_isWindowPrintWish, false); }

private:
    enum Mode { kCatalogue, kWon, kModeCount };
    enum SortOrder { kByWin, kBySeries, kByPoint, kSortOrderCount };

    struct List {
        Ref<Sprite> tab;
        /// The parent of its buttons, which scrolls.
        Ref<Object> root;
        std::vector<Ref<RoomLayoutButton>> buttons;
        float limit = 0;
        Scroller scroller{Scroller::kShortGlide};
    };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void BuildCatalogue();
    void AddSeriesBar(int series, float y);
    void BuildWonList();
    void SwitchMode(Mode mode);
    void i_ScroolLimitSetting();
    void i_Sort();
    void TouchPieces();
    void Place(const RoomLayoutButton& button);
    void UpdateCheckMarks();
    bool isListDragged() const;

    Ref<RoomLayoutButton> m_ButtonBase;
    Ref<Sprite> m_SeriesBarBase;
    Ref<Object> m_ButtonsRoot, m_GetSeriesRoot;
    Ref<Sprite> m_OwnWindow, m_GetWindow;
    Ref<ClipArea> m_ClipField;
    Ref<Sprite> m_EntetButton, m_TitleBar, m_GachaButton, m_SortButton, m_HelpButton;
    Ref<TextSprite> m_SortButtonText;

    std::array<List, kModeCount> m_Lists;
    Ref<ScroolBar> m_ScroolBar;
    Mode m_NowModeNum = kCatalogue;
    int m_SortNum = kByWin;
    bool m_isPressInList = false;
    bool m_isWindowPrintWish = false;
};

}  // namespace fluffin
