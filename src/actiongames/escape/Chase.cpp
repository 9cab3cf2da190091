/*
 * Runs a turn-based game in which a tap blocks a cell and the pet answers with one step. ExecStep
 * acts on Sequence: ePlay waits for a tap, ePetsTurn moves the pet and returns to ePlay. End
 * records the result and leads to eResult, directly or by way of eEscape and eEscaping, which walk
 * the pet off. The board decides what is allowed; the sprites and the pet model are placed from
 * it.
 */
#include "actiongames/escape/Chase.h"

#include "actiongames/escape/ChaseEffects.h"
#include "frame/Controls.h"
#include "minigames/frame/pieces/Pieces.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

constexpr int kTurnAllowanceNum = 1;
constexpr int kPointsPerTurnNum = 2;
constexpr int kMostTurnsSaved = 999;

constexpr int kOpenFrame = 0;
constexpr int kBlockedFrame = 1;
constexpr int DEFAULT_DEPTH = 0;
constexpr int PUSH_DEPTH = 6;

constexpr int kHighestTouchSound = 15;
constexpr float kEscapeTicks = 60;
constexpr Vec2 kSway{1, 0.25f};
/// The pet's yaw for each direction.
constexpr std::array kYaws = {315, 270, 215, 135, 90, 45};
constexpr int kFacingPlayer = 180;
/// The camera looks down at a slant, so the rows lie further apart on the ground than the columns.
constexpr Vec2 kGroundPerUnit{0.012585f, 0.01692f};

Vec3 GroundPosition(int cell) {
    const Vec2 position = ChaseBoard::CellPosition(cell) * kGroundPerUnit;
    return {position.x, 0, position.y};
}

}  // namespace

REGISTER_COMPONENT(Chase);

void Chase::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_Wave, m_Effects);
}

void Chase::Build() {
    m_Trouts = CreateHiddenSprites("ChaseUI", ChaseBoard::kCells);
}

void Chase::StartPlay() {
    Turn = 0;
    m_Board = ChaseBoard(static_cast<eEscapeDirection>(Random::Range(0, static_cast<int>(eEscapeDirection::eMax))));
    m_Board.BlockStartingCells(GetPlayCount() - 1);
    ShowCells();

    PutPet(GroundPosition(m_Board.PetCell()));
    m_PetManager->SetPetModelVisible(true);
    m_PetManager->SetRoomModelVisible(false);
    m_PetManager->SetPetRotationY(kFacingPlayer);
    m_PetManager->SetDefaultPose();
}

void Chase::BeginFrame() {
    m_WaveCounter = Repeat(m_WaveCounter + Ticks(), 360);
    // The cosine swings twice while the counter runs through 360 degrees, so the wrap causes no
    // jump.
    m_Wave->SetPosition(kSway * CosDegrees(2 * m_WaveCounter));
}

void Chase::ExecStep() {
    switch (Sequence) {
    case ePlay:
        Play();
        break;
    case ePetsTurn:
        MovePet();
        break;
    case eEscape:
        // PrevPos dates from before the pet's last step, so the pet walks on in the direction of
        // that step. It starts in the middle of the board and must have stepped at least once to
        // get here.
        ProductVelosity = (m_PetManager->GetPosition() - PrevPos) / kEscapeTicks;
        m_PetManager->SetWalkAction();
        GoTo(eEscaping);
        break;
    case eEscaping:
        WalkOff();
        break;
    default:
        break;
    }
}

MiniGameBase::Outcome Chase::FinishPlay() {
    HidePieces(m_Trouts);
    m_PetManager->SetPetModelVisible(false);
    const bool isClear = m_Finishs == eFinishState::eGreat;
    // Turns over the allowance count as 0 saved, never as a loss. With an allowance of 20,
    // enclosing the pet in 12 turns saves 8.
    const int turnsSaved = isClear ? Clamp(Num(kTurnAllowanceNum) - Turn, 0, kMostTurnsSaved) : 0;
    return {turnsSaved * Num(kPointsPerTurnNum), m_Finishs, isClear};
}

void Chase::Play() {
    if (TouchStopButton()) {
        GoTo(ePause);
    } else if (isTimeUp()) {
        End(eFinishState::eTIME_OUT, eResult);
    } else if (Input::isReleased()) {
        TouchCell();
    }
}

void Chase::TouchCell() {
    const std::optional<int> cell = PieceUnderPointer(m_Trouts);
    // A tap on the pet or on a blocked cell costs no turn, because Block refuses it before Turn
    // changes.
    if (!cell || !m_Board.Block(*cell)) return;

    ++Turn;
    PlaySe(fmt::format("ESCAPE_TOUCH{}", std::min(Turn, kHighestTouchSound)));
    ShowCells();
    m_Effects->SetActionStart(ChaseBoard::CellPosition(*cell));
    GoTo(ePetsTurn);
}

void Chase::MovePet() {
    // This must come before StepPet, which looks up neighbours that exist only for inner cells. A
    // pet that steps onto the border leaves on its next turn, after one more tap by the player.
    if (m_Board.isPetOnBorder()) return End(eFinishState::eGAMEOVER, eEscape);
    if (!m_Board.StepPet()) return End(eFinishState::eGreat, eResult);

    PrevPos = m_PetManager->GetPosition();
    m_PetManager->SetPetRotationY(kYaws.at(static_cast<int>(m_Board.Heading())));
    PutPet(GroundPosition(m_Board.PetCell()));
    GoTo(ePlay);
}

void Chase::WalkOff() {
    // Until the walk clip is running the pet stays where it is and the waiting time does not
    // start.
    if (!m_PetManager->CheckNowAction(Clip::kWalk)) return;
    PutPet(m_PetManager->GetPosition() + ProductVelosity);
    if (Wait(kEscapeTicks)) GoTo(eResult);
}

void Chase::End(eFinishState state, int step) {
    m_Finishs = state;
    GoTo(step);
}

void Chase::ShowCells() {
    for (int cell = 0; cell < ChaseBoard::kCells; ++cell) {
        Sprite& sprite = *m_Trouts.at(cell);
        sprite.SetVisible(true);
        sprite.SetPosition(ChaseBoard::CellPosition(cell));
        sprite.SetFrame(m_Board.isBlocked(cell) ? kBlockedFrame : kOpenFrame);
        sprite.SetDepth(m_Board.isBlocked(cell) ? PUSH_DEPTH : DEFAULT_DEPTH);
    }
}

void Chase::PutPet(Vec3 position) {
    m_PetManager->SetPetPosition(position.x, position.y, position.z);
}

}  // namespace fluffin
