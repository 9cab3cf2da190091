/*
 * Runs the shift puzzle as a step machine: ExecStep hands each frame to the handler of the current
 * Sequence and then copies the board's positions and pictures to the item sprites. A touch in
 * ePlay leads through ePressed to a drag along one row or column, a glide into place and a check.
 * Groups found there score and burst, the board falls, and the check runs again until nothing is
 * left to fall; then ePlay takes the next touch. m_Board holds the cells, while this class keeps
 * the touch, the line being moved and the score.
 */
#include "minigames/match/MatchingPuzzle.h"

#include "frame/Controls.h"
#include "minigames/frame/pieces/FloatingScores.h"
#include "minigames/frame/pieces/Pieces.h"

namespace fluffin {
namespace {

constexpr int kPointsPerItemNum = 1;
constexpr std::string_view kSheet = "MatchingUI";

constexpr float SAFE_DISTANCE = 15;
constexpr float kRowSoundDistance = 92;
constexpr float kColumnSoundDistance = 123;
constexpr float AUTO_MOVE_FRAME = 5;
constexpr float kCheckTicks = 2;

constexpr float kBurstTicks = 10;
constexpr float kBurstSize = 96;
constexpr float kBurstGrowth = 48;

}  // namespace

REGISTER_COMPONENT(MatchingPuzzle);

void MatchingPuzzle::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_AnimationsText);
}

void MatchingPuzzle::Build() {
    for (int item = 0; item < MatchBoard::kItemCount; ++item) m_Items.push_back(CreateSprite(kSheet));
    m_Animations = CreateHiddenSprites(kSheet, MatchBoard::kVisibleCount);
    for (const Ref<Sprite>& burst : m_Animations) burst->SetDepth(burst->Depth() - 1);
    ShowBoard();
}

void MatchingPuzzle::StartPlay() {
    m_Score = 0;
}

void MatchingPuzzle::ExecStep() {
    m_AnimationsText->Exec();
    switch (Sequence) {
    case ePlay:
        Play();
        break;
    case ePressed:
        ChooseLine();
        break;
    case eRowDrag:
    case eColumnDrag:
        Drag();
        break;
    case eRowGlide:
    case eColumnGlide:
        Glide();
        break;
    case eCheck:
        Check();
        break;
    case eChecked:
        // With nothing to fall the chain ends here, also after a move that matched nothing; the
        // line stays where it was put.
        if (Wait(kCheckTicks)) GoTo(m_Board.isFalling() ? eBurst : int{ePlay});
        break;
    case eBurst:
        Burst();
        break;
    case eFall:
        Fall();
        break;
    default:
        break;
    }
    ShowBoard();
}

MiniGameBase::Outcome MatchingPuzzle::FinishPlay() {
    m_AnimationsText->HideAll();
    return {.score = m_Score, .state = eFinishState::eFinish, .isSuccess = true};
}

void MatchingPuzzle::Play() {
    // No other step here goes to eResult, so a move under way and its chain of falls play out
    // before the time is tested.
    if (isTimeUp()) {
        GoTo(eResult);
    } else if (TouchStopButton()) {
        GoTo(ePause);
    } else if (Input::isPressed()) {
        m_TouchPos = Input::Position();
        GoTo(ePressed);
    }
}

void MatchingPuzzle::ChooseLine() {
    if (TouchStopButton()) return GoTo(ePause);
    if (!Input::isHeld()) return GoTo(ePlay);

    const Vec2 distance = glm::abs(Input::Position() - m_TouchPos);
    // Below 15 on both axes the touch has no direction yet. From there the longer axis wins, and a
    // tie goes to the row: a move of (20, 12) that began in cell (1, 2) picks row 2.
    if (std::max(distance.x, distance.y) < SAFE_DISTANCE) return;

    const bool isRow = distance.x >= distance.y;
    const glm::ivec2 cell = MatchBoard::CellAt(m_TouchPos);
    m_Line = {isRow, isRow ? cell.y : cell.x};
    m_Offset = 0;
    SEUSE_DistancePos = Input::Position();
    GoTo(isRow ? eRowDrag : eColumnDrag);
}

void MatchingPuzzle::Drag() {
    // Measured from the first touch and not from the last frame, so snapping the offset loses no
    // movement.
    const float drag = AlongLine(Input::Position() - m_TouchPos);
    if (!Input::isHeld()) {
        PlaySe("CARD_OPEN");
        m_TargetOffset = MatchBoard::ReleaseOffset(m_Line, m_Offset, drag);
        return GoTo(m_Line.isRow ? eRowGlide : eColumnGlide);
    }

    const float soundDistance = m_Line.isRow ? kRowSoundDistance : kColumnSoundDistance;
    if (std::abs(AlongLine(Input::Position() - SEUSE_DistancePos)) >= soundDistance) {
        PlaySe("CARD_OPEN");
        SEUSE_DistancePos = Input::Position();
    }
    m_Offset = MatchBoard::SnappedOffset(m_Line, drag);
    m_Board.SetLineOffset(m_Line, m_Offset);
}

void MatchingPuzzle::Glide() {
    if (!Wait(AUTO_MOVE_FRAME)) {
        // m_Offset stays fixed as the start of the glide. The exact target is set once the wait is
        // over, since the blend may stop short of it.
        return m_Board.SetLineOffset(m_Line, Lerp(m_Offset, m_TargetOffset, m_ProductCnt / AUTO_MOVE_FRAME));
    }
    m_Board.SetLineOffset(m_Line, m_TargetOffset);
    m_Board.i_SortPuzzle();
    GoTo(eCheck);
}

void MatchingPuzzle::Check() {
    int bursts = 0;
    for (const MatchBoard::Group& group : m_Board.VanishGroups()) {
        Vec2 sum{0};
        for (const MatchBoard::MatchPuzzle& item : group) {
            // The index runs on across the groups, so each item gets a burst sprite of its own;
            // at() throws if there are more items than sprites.
            i_SetVanishPuzzle(*m_Animations.at(bursts++), item);
            sum += item.position;
        }
        const int size = static_cast<int>(group.size());
        const int points = size * Num(kPointsPerItemNum);
        m_Score += points;
        // A group of four scores four times the value of one item and shows it at the mean of its
        // four positions.
        m_AnimationsText->Show(sum / static_cast<float>(size), points);
    }
    GoTo(eChecked);
}

void MatchingPuzzle::i_SetVanishPuzzle(Sprite& burst, const MatchBoard::MatchPuzzle& item) {
    burst.SetPosition(item.position);
    burst.SetFrame(item.picture);
    burst.SetSize(Vec2(kBurstSize));
    burst.SetAlpha(1);
    burst.SetVisible(true);
}

void MatchingPuzzle::Burst() {
    if (Wait(kBurstTicks)) {
        HidePieces(m_Animations);
        return GoTo(eFall);
    }
    const float progress = m_ProductCnt / kBurstTicks;
    for (const Ref<Sprite>& burst : m_Animations) {
        burst->SetSize(Vec2(kBurstSize + kBurstGrowth * progress));
        burst->SetAlpha(1 - progress);
    }
}

void MatchingPuzzle::Fall() {
    if (!m_Board.isFalling()) {
        m_Board.i_SortPuzzle();
        return GoTo(eCheck);
    }
    for (int moved = m_Board.Fall(); moved > 0; --moved) PlaySe("CARD_OPEN");
}

void MatchingPuzzle::ShowBoard() {
    for (int index = 0; index < MatchBoard::kItemCount; ++index) {
        m_Items[index]->SetPosition(m_Board.Item(index).position);
        m_Items[index]->SetFrame(m_Board.Item(index).picture);
    }
}

}  // namespace fluffin
