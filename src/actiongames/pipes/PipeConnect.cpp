/*
 * Runs a round of the pipe game on screen: m_Board holds the puzzle, and the sprites in m_Pipes
 * mirror it cell by cell. During ePlay a press turns a piece in the board, the board follows the
 * water, and the sprites are redrawn. Once the goal is reached, ExecStep leads through the ending:
 * the valve opens, wet copies of the route appear and vanish in turn, and the pet walks over and
 * drinks. StartPlay needs the sprites that CreatePipe makes.
 */
#include "actiongames/pipes/PipeConnect.h"

#include "frame/Controls.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

constexpr int kPointsPerSecondNum = 1;
constexpr int kColumns = PipeBoard::PIPE_COLUMN_MAX;

// Frames 0 to 2 are the wet pictures in the order of ePIPE_TYPE and the dry ones follow, so a dry
// eCURV is frame 3 + 2 = 5.
constexpr int kFirstDryFrame = 3;
constexpr Color kHeldTint{0.5f, 0.5f, 0.5f};

constexpr float kValveOpenDegrees = 270;
constexpr float kValveDegreesPerTick = 4.5f;
constexpr int kFramesPerPipe = 4;
constexpr float kPouringTicks = 180;
constexpr float kDrinkingTicks = 30;
/// How much of the pet's floor the screen shows.
constexpr float kFloorWidth = 6;
constexpr int kFacingPlayer = 180;

/// Below the valve and above the dish.
constexpr PipeConnectPipe kDownpipe{ePIPE_TYPE::eSTRAIGHT, PipeConnectPipe::kQuarterTurn};

void ShowPipe(Sprite& sprite, const PipeConnectPipe& pipe, bool inWater) {
    sprite.SetFrame((inWater ? 0 : kFirstDryFrame) + static_cast<int>(pipe.pipeType));
    sprite.SetRotation(pipe.rotation);
}

}  // namespace

REGISTER_COMPONENT(PipeConnect);

// Rows count downwards while y grows upwards, hence the minus: cell 8 is two columns right of cell
// 0 and one row below it.
Vec2 PipeConnect::CellPosition(int cell) const {
    return m_OriginalPipe->Position() + m_OriginalPipe->Size() * Vec2(cell % kColumns, -(cell / kColumns));
}

void PipeConnect::DebugReset() {
    StartPlay();
    ShowPipe(*m_Pipes.at(m_Board.Goal()), m_Board.Pipe(m_Board.Goal()), true);
}

void PipeConnect::DebugRootVisible(bool isVisible) {
    for (const auto& step : m_Board.BestAnswer()) ShowPipe(*m_Pipes.at(step.cell), m_Board.Pipe(step.cell), isVisible);
}

void PipeConnect::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_OriginalPipe, m_Valbe, m_ValbePipe, m_Goal, m_GoalPipe, m_Water, m_PipesRoot, m_GoalRouteRoot);
}

void PipeConnect::CreatePipe() {
    // The original sprite serves as cell 0, so an index in m_Pipes is a cell number.
    m_Pipes = {m_OriginalPipe};
    for (int cell = 1; cell < PipeBoard::PIPE_MAX; ++cell) {
        m_Pipes.emplace_back(Spawn(m_OriginalPipe, m_PipesRoot))->SetPosition(CellPosition(cell));
    }
}

void PipeConnect::StartPlay() {
    DestroyAll(m_ProductionSprites);
    m_Board.InitializePipes();
    ShowPipes();

    // Adding a full row gives the place just under the goal cell: goal 32 becomes 38, which is
    // column 2 of row 6.
    m_Goal->SetPosition(CellPosition(m_Board.Goal() + kColumns));
    m_Water->SetPosition(m_GoalPipe->Position() - Vec2(0, m_Water->Size().y));
    m_Water->SetVisible(false);
    m_PetManager->SetPetRotationY(kFacingPlayer);
    m_PetManager->MiniGame_PipeConnectSetting({m_GoalPipe->Position().x / kVirtualSize.x * kFloorWidth, 0, 0});
}

void PipeConnect::ExecStep() {
    switch (Sequence) {
    case ePlay:
        Play();
        break;
    case eOpeningValve:
        OpenValve();
        break;
    case eFilling:
        RunWater(true, ePouring);
        break;
    case ePouring:
        if (Wait(kPouringTicks)) GoTo(eDraining);
        break;
    case eDraining:
        RunWater(false, eSettingOff);
        break;
    case eSettingOff:
        m_PetManager->MiniGame_PipeConnectMoveStart();
        GoTo(eWalking);
        break;
    case eWalking:
        if (!m_PetManager->MiniGame_PipeConnectMove()) break;
        m_PetManager->MiniGame_PipeConnectWaterPeroPero();
        GoTo(eDrinking);
        break;
    case eDrinking:
        if (Wait(kDrinkingTicks)) GoTo(eResult);
        break;
    default:
        break;
    }
}

MiniGameBase::Outcome PipeConnect::FinishPlay() {
    return {.score = static_cast<int>(m_Time / kTimeUnitsPerSecond * Num(kPointsPerSecondNum))};
}

void PipeConnect::Play() {
    for (const Ref<Sprite>& pipe : m_Pipes) pipe->SetTint({});
    if (isTimeUp()) {
        GoTo(eResult);
    } else if (TouchStopButton()) {
        GoTo(ePause);
    } else if (Input::isHeld()) {
        TouchPipes();
    }
}

void PipeConnect::TouchPipes() {
    const std::optional<int> cell = PointToPipeIndex(Input::Position());
    if (!cell) return;
    // The turn belongs to the frame of the press; later frames of a hold merely darken the pipe,
    // or it would spin on.
    if (!Input::isPressed()) {
        m_Pipes.at(*cell)->SetTint(kHeldTint);
        return;
    }

    PlaySe("SE_PIPE_ROT");
    m_Board.Pipe(*cell).Turn(PipeConnectPipe::kQuarterTurn);
    if (m_Board.CheckConnectGoal()) GoTo(eOpeningValve);
    // CheckConnectGoal may have turned curves along the way, so the whole board is redrawn and not
    // just the touched piece.
    ShowPipes();
}

/// Truncating lets the first row and column reach a cell further out.
std::optional<int> PipeConnect::PointToPipeIndex(Vec2 point) const {
    const Vec2 size = m_OriginalPipe->Size();
    const Vec2 corner = m_OriginalPipe->Position() + Vec2(-size.x, size.y) / 2.f;
    const int column = static_cast<int>((point.x - corner.x) / size.x);
    const int row = static_cast<int>((corner.y - point.y) / size.y);
    if (column < 0 || column >= kColumns || row < 0 || row >= PipeBoard::PIPE_ROW_MAX) return std::nullopt;
    return row * kColumns + column;
}

void PipeConnect::ShowPipes() {
    for (int cell = 0; cell < PipeBoard::PIPE_MAX; ++cell) ShowPipe(*m_Pipes.at(cell), m_Board.Pipe(cell), false);
}

void PipeConnect::OpenValve() {
    const float degrees = MoveTowards(m_Valbe->Rotation(), kValveOpenDegrees, kValveDegreesPerTick * Ticks());
    m_Valbe->SetRotation(degrees);
    // From 0, at 4.5 degrees a tick, this takes 60 ticks. The exact comparison relies on
    // MoveTowards stopping on the target itself.
    if (degrees != kValveOpenDegrees) return;

    PlaySe("SE_WATER");
    // Left at 270, the valve would count as open at once in the next round.
    m_Valbe->SetRotation(0);
    CreateProductionPipes();
    GoTo(eFilling);
}

// Lays hidden wet copies in the order the water takes, which RunWater relies on. A curve can be on
// the route twice, once for each bend, so a copy takes the piece stored in the route, not the one
// now on the board.
void PipeConnect::CreateProductionPipes() {
    const auto cover = [&](const Ref<Sprite>& sprite, const PipeConnectPipe& pipe) {
        Sprite& water = *m_ProductionSprites.emplace_back(Spawn(sprite, m_GoalRouteRoot));
        ShowPipe(water, pipe, true);
        water.SetVisible(false);
    };
    cover(m_ValbePipe, kDownpipe);
    for (const auto& [cell, pipe] : m_Board.ConnectedRoute()) cover(m_Pipes.at(cell), pipe);
    cover(m_GoalPipe, kDownpipe);
}

// Shows or hides one copy per four calls, from the valve on. With 10 copies the counter runs from
// 0 to 39; the 40th call makes it 40, and 40 / 4 = 10 ends the run before the index could leave
// the list. The reset lets draining begin at the valve again.
void PipeConnect::RunWater(bool isFilling, Step next) {
    m_ProductionSprites.at(m_CurrentPipeIndex / kFramesPerPipe)->SetVisible(isFilling);
    if (++m_CurrentPipeIndex / kFramesPerPipe < std::ssize(m_ProductionSprites)) return;

    m_CurrentPipeIndex = 0;
    m_Water->SetVisible(isFilling);
    GoTo(next);
}

}  // namespace fluffin
