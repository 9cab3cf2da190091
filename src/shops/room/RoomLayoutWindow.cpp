/*
 * Fills two scrolling lists of furniture buttons once, at creation, and afterwards only moves,
 * tints and marks them, so a newly won piece appears only in a new window. m_NowModeNum picks the
 * list that scrolling, touches and check marks work on. Each frame ScroolCheck should run before
 * ExecUpdate and the Touch methods, because those ask its scroller whether a drag is going on. A
 * touch on an owned piece writes the saved ids and changes the room; one on a locked piece only
 * raises a flag for the owner of the window.
 */
#include "shops/room/RoomLayoutWindow.h"

#include <algorithm>

#include "frame/Controls.h"
#include "frame/ConvenienceVliable.h"
#include "frame/Global.h"
#include "frame/MainManager.h"
#include "frame/MainResourceManager.h"
#include "frame/data/CommonPetData.h"
#include "frame/ui/ScroolBar.h"
#include "platform/core/Strings.h"
#include "shops/room/RoomLayoutButton.h"
#include "shops/room/RoomLayoutManager.h"

namespace fluffin {
namespace {

enum Frame { kTitleJapanese = 2, kTitleEnglish = 4, kGachaJapanese = 67, kGachaEnglish = 69 };

constexpr int kColumns = 3;
constexpr float kFirstColumnX = -155;
constexpr float kColumnPitch = 130;

constexpr float BASE_WIDTH = -25;
constexpr float BASE_HEIGHT = 190;
constexpr float kBarPitch = 40;
constexpr float kCatalogueRowPitch = 100;
constexpr float kBarToFirstRow = 70;
constexpr float kFirstWonRowY = 100;
constexpr float kWonRowPitch = 150;

constexpr float kFrontTabDepth = -10;
constexpr float kBackTabDepth = -1;
constexpr Vec2 kScrollBarPosition{195, -70};
constexpr float kScrollBarDepth = -231;

constexpr std::array kSortLabels = {"New\nSort", "Series\nSort", "Point\nSort"};

const FurnitureDate& Furniture() {
    return CommonPetData::getInstance().m_FurnitureData;
}

int RowsOf(int cells) {
    // Rounds up, so that a row that is only partly filled still counts: 7 cells take (7 + 2) / 3 =
    // 3 rows, and 0 cells take none.
    return (cells + kColumns - 1) / kColumns;
}

int RowOf(int cell) {
    return cell / kColumns;
}

float ColumnX(int cell) {
    // The three columns lie at -155, -25 and 105.
    return kFirstColumnX + kColumnPitch * (cell % kColumns);
}

Vec2 WonSlotPosition(int slot) {
    // Slot 4 is in the second column of the second row, at x -25 and y 100 - 150 = -50.
    return {ColumnX(slot), kFirstWonRowY - kWonRowPitch * RowOf(slot)};
}

/// The second amount brings the last row of a long catalogue into view.
float CatalogueLimit(int rows, int bars) {
    // Ten rows under five bars give 510 and 640, so the limit is 640.
    return std::max(88 * rows + 70 * (bars - 1) - 650, 240 * bars - 560);
}

float WonListLimit(int rows) {
    // Four rows give 600 - 550 = 50.
    return kWonRowPitch * rows - 550;
}

/// Oldest first, without the ids that the table does not know.
std::vector<int> WonPieces() {
    // This is a copy, so dropping unknown ids leaves the saved list as it was.
    std::vector<int> pieces = Global::GetInstance().m_GetFunitureList;
    std::erase_if(pieces, [](int id) { return id < 0 || id >= Furniture().GetFunitureCount(); });
    return pieces;
}

std::string SeriesName(int series) {
    // A negative number stands for no series and gives no name; one beyond the table throws.
    return series < 0 ? "" : Furniture().SerieasNames().at(series);
}

std::string InTwoLines(const std::string& seriesName) {
    // The Japanese word gets a break put before it, while in English the break replaces the space.
    return Strings::ReplaceAll(Strings::ReplaceAll(seriesName, "スタイル", "\nスタイル"), " Style", "\nStyle");
}

}  // namespace

REGISTER_COMPONENT(RoomLayoutWindow);

void RoomLayoutWindow::Bind(Fields& fields) {
    BIND(m_ButtonBase, m_SeriesBarBase, m_ButtonsRoot, m_GetSeriesRoot, m_OwnWindow, m_GetWindow, m_ClipField);
    BIND(m_EntetButton, m_TitleBar, m_GachaButton, m_SortButton, m_SortButtonText, m_HelpButton);
}

void RoomLayoutWindow::OnCreate() {
    m_TitleBar->SetFrame(isLanguageJP() ? kTitleJapanese : kTitleEnglish);
    m_GachaButton->SetFrame(isLanguageJP() ? kGachaJapanese : kGachaEnglish);
    m_SortButtonText->SetText(kSortLabels.at(m_SortNum));
    BuildWonList();
    BuildCatalogue();
    // This has to come last, because it reads the tab, root, buttons and limit of the lists built
    // above.
    SwitchMode(kCatalogue);
}

void RoomLayoutWindow::BuildCatalogue() {
    List& list = m_Lists[kCatalogue];
    list.tab = m_OwnWindow;
    list.root = m_ButtonsRoot;

    const std::vector<FurnitureInfo>& pieces = Furniture().m_Furintures;
    const std::vector<bool>& owned = Global::GetInstance().m_FunitureOwnerList;
    const int special = Furniture().CheckSpecialRelease();
    // Starts empty, which equals no series number, so the first released piece always gets a bar
    // above it.
    std::optional<int> series;
    int cell = 0;
    int bars = 0;
    for (int index = 0; index < std::ssize(pieces); ++index) {
        // A piece that is not released takes no cell, so it leaves no gap.
        if (!Furniture().CheckPublicRelease(index)) continue;
        // During a special release, the piece at index 2 of the first series borrows the look at
        // index 2 of the special one. It keeps its own id and its own place in the catalogue.
        const bool isDressedUp = special >= 0 && index < FurnitureDate::kPiecesPerSeries;
        const FurnitureInfo& look = pieces.at(isDressedUp ? special * FurnitureDate::kPiecesPerSeries + index : index);

        if (series != pieces[index].m_SeriesNum) {
            series = pieces[index].m_SeriesNum;
            // A new series starts on a fresh row: after 7 cells the next one is 9, the first of
            // row 3. The second bar then lies at 190 - 300 - 40 = -150.
            cell = RowsOf(cell) * kColumns;
            AddSeriesBar(look.m_SeriesNum, BASE_HEIGHT - kCatalogueRowPitch * RowsOf(cell) - kBarPitch * bars++);
        }
        // The bar of this series is already counted, hence the minus one. In the same example, 300
        // + 40 lie above, which puts the first piece at 190 - 70 - 340 = -220, 70 below its bar.
        const float above = kCatalogueRowPitch * RowOf(cell) + kBarPitch * (bars - 1);
        const auto button = list.buttons.emplace_back(Spawn(m_ButtonBase, list.root));
        button->SetPiece(pieces[index], look);
        button->SetPosition({ColumnX(cell++), BASE_HEIGHT - kBarToFirstRow - above});
        // An owner list shorter than the table counts the remaining pieces as not owned.
        if (index >= std::ssize(owned) || !owned[index]) button->SetLockMode();
    }
    list.limit = CatalogueLimit(RowsOf(cell), bars);
}

void RoomLayoutWindow::AddSeriesBar(int series, float y) {
    const Ref<Sprite> bar = Spawn(m_SeriesBarBase, m_ButtonsRoot);
    bar->SetLocalPosition({BASE_WIDTH, y});
    bar->Owner().GetBelow<TextSprite>()->SetText(SeriesName(series));
}

void RoomLayoutWindow::BuildWonList() {
    List& list = m_Lists[kWon];
    list.tab = m_GetWindow;
    list.root = m_GetSeriesRoot;

    const std::vector<int> won = WonPieces();
    for (int slot = 0; slot < std::ssize(won); ++slot) {
        // Reads the wins from the back, so the latest one takes slot 0.
        const FurnitureInfo& piece = Furniture().m_Furintures.at(won.rbegin()[slot]);
        const auto button = list.buttons.emplace_back(Spawn(m_ButtonBase, list.root));
        button->SetPiece(piece, piece);
        button->SetCategoryName(InTwoLines(SeriesName(piece.m_SeriesNum)));
        button->SetPosition(WonSlotPosition(slot));
    }
    list.limit = WonListLimit(RowsOf(std::ssize(won)));
}

void RoomLayoutWindow::SwitchMode(Mode mode) {
    // Set first, because UpdateCheckMarks and i_ScroolLimitSetting both work on the current list.
    m_NowModeNum = mode;
    for (const List& list : m_Lists) {
        const bool isShown = &list == &m_Lists[mode];
        list.root->SetActive(isShown);
        list.tab->SetDepthWithChildren(isShown ? kFrontTabDepth : kBackTabDepth);
        list.tab->SetFrame(isShown);
    }
    m_SortButton->SetVisible(mode == kWon);
    // Placing a piece marks only the list in view, so the other list has to catch up when it is
    // shown.
    UpdateCheckMarks();
    i_ScroolLimitSetting();
}

void RoomLayoutWindow::i_ScroolLimitSetting() {
    List& list = m_Lists[m_NowModeNum];
    list.scroller.SetLimit(list.limit);
    // Both tabs share one bar. It goes when the current list has nothing to scroll, and is made
    // again when a list needs it.
    if (!list.scroller.isScrollable()) return m_ScroolBar.Destroy();
    if (m_ScroolBar) return;
    m_ScroolBar = MainResourceManager::CreateComponent<ScroolBar>("Main/Component/ScroolBar");
    m_ScroolBar->Owner().SetParent(Owner());
    m_ScroolBar->Initalize(kScrollBarPosition);
    m_ScroolBar->SetDepth(kScrollBarDepth);
}

void RoomLayoutWindow::ScroolCheck() {
    List& list = m_Lists[m_NowModeNum];
    // Remembers where the press began until the next press, so a drag that started outside the
    // list never counts as dragging it.
    if (Input::isPressed()) m_isPressInList = isPointerOver(m_ClipField);
    if (list.scroller.Update()) list.root->SetLocalPosition({0, list.scroller.Distance(), 0});
    if (m_ScroolBar) m_ScroolBar->SetGripPosition(list.scroller.Fraction());
}

/// A drag of the list may end over any of the buttons around it.
bool RoomLayoutWindow::isListDragged() const {
    return m_isPressInList && m_Lists[m_NowModeNum].scroller.isDragging();
}

void RoomLayoutWindow::ExecUpdate() {
    // Runs even during a drag, since that is when the buttons have to get their default colour
    // back.
    TouchPieces();
    if (isListDragged()) return;
    const Mode other = m_NowModeNum == kCatalogue ? kWon : kCatalogue;
    if (isReleasedOver(m_Lists[other].tab)) {
        SwitchMode(other);
    } else if (m_NowModeNum == kWon && TintButton(m_SortButton, kSilent)) {
        i_Sort();
    }
}

void RoomLayoutWindow::TouchPieces() {
    const List& list = m_Lists[m_NowModeNum];
    // Buttons scrolled out of the clip area still exist, so the pointer has to be inside it for a
    // touch to count.
    const bool isEnabled = !list.scroller.isDragging() && isPointerOver(m_ClipField);
    for (const Ref<RoomLayoutButton>& button : list.buttons) {
        if (!isEnabled) {
            button->DefaultColorButton();
            continue;
        }
        const RoomLayoutButton::Touch touch = button->TouchButton();
        if (touch == RoomLayoutButton::Touch::eChosen) Place(*button);
        if (touch == RoomLayoutButton::Touch::eLocked) m_isWindowPrintWish = true;
    }
}

void RoomLayoutWindow::Place(const RoomLayoutButton& button) {
    const int point = button.GetLayoutPointNum();
    Global::GetInstance().m_SettingFunitureID.at(point) = button.PieceId();
    // Goes by path and not by id: during a special release the id would bring back the piece's own
    // model instead of the look on the button.
    MainManager::GetInstance().m_RoomLayoutManager->i_ChangeFunitre(point, button.GetModelPath());
    UpdateCheckMarks();
}

// Compares ids, so several buttons for the same piece are all marked together. Locked ones show
// their lock either way.
void RoomLayoutWindow::UpdateCheckMarks() {
    const std::vector<int>& placed = Global::GetInstance().m_SettingFunitureID;
    for (const Ref<RoomLayoutButton>& button : m_Lists[m_NowModeNum].buttons) {
        button->SetCheckMarkVisible(std::ranges::count(placed, button->PieceId()) > 0);
    }
}

void RoomLayoutWindow::i_Sort() {
    m_SortNum = (m_SortNum + 1) % kSortOrderCount;
    m_SortButtonText->SetText(kSortLabels.at(m_SortNum));

    auto& buttons = m_Lists[kWon].buttons;
    std::ranges::sort(buttons, {}, [this](const Ref<RoomLayoutButton>& button) {
        // By point, pieces for the same layout point stand together, in picture order within it.
        // Otherwise the first half of the key is 0 for all, and the picture alone decides.
        return std::pair(m_SortNum == kByPoint ? button->GetLayoutPointNum() : 0, button->GetImageIndex());
    });
    const std::vector<int> won = WonPieces();
    for (int index = 0; index < std::ssize(buttons); ++index) {
        const int firstWin = std::ranges::find(won, buttons[index]->PieceId()) - won.begin();
        // Sorting the vector moves nothing on screen, so each button gets its new slot here.
        buttons[index]->SetPosition(WonSlotPosition(m_SortNum == kByWin ? firstWin : index));
    }
}

bool RoomLayoutWindow::TouchCloseButton() {
    // The drag is tested first, so the button is not even asked while the list is being dragged.
    return !isListDragged() && TintButton(m_EntetButton, kSilent);
}

bool RoomLayoutWindow::TouchGachaButton() {
    const int frame = isLanguageJP() ? kGachaJapanese : kGachaEnglish;
    // The second frame is the one after the first: 68 for 67, or 70 for 69.
    return !isListDragged() && FrameButton(m_GachaButton, frame, frame + 1, kSilent);
}

bool RoomLayoutWindow::TouchHelpButton() {
    return !isListDragged() && TintButton(m_HelpButton, kSilent);
}

}  // namespace fluffin
