/*
 * Deals a scrambled picture and lets the player drag one piece at a time into the gap. Play
 * catches a piece, Drag follows the pointer, and Glide settles the piece and tests for a solution,
 * which leads through the reveal to the result. m_Board decides which piece lies where, and the
 * sprites take their places from it through RestingPlace.
 */
#include "minigames/slide/SlidePuzzle.h"

#include "frame/Controls.h"
#include "minigames/frame/pieces/Lots.h"
#include "minigames/frame/pieces/Pieces.h"

namespace fluffin {
namespace {

struct Puzzle {
    std::string_view prototype;
    int width;
};
constexpr std::array<Puzzle, 4> kPuzzles = {
    {{"SlidePuzzle", 3}, {"SlidePuzzle2", 3}, {"SlidePuzzle3", 4}, {"SlidePuzzle4", 4}}};
constexpr int kSmallWidth = 3;

constexpr int kSmallTimeNum = 0;
constexpr int kLargeTimeNum = 1;
constexpr int kPointsPerSecondNum = 2;

constexpr int kSmallTrayFrame = 0;
constexpr int kLargeTrayFrame = 1;

constexpr Vec2 FRAME_SIZE{468, 468};
constexpr Vec2 kBoardCentre{0, -120};
constexpr Vec2 kModelPosition{0, 228};
constexpr Vec2 kModelSize{180, 180};
constexpr float kModelDepth = -3;

constexpr int kScrambleSteps = 12;
constexpr float PRODUCT_FRAME = 10;
constexpr float kRevealTicks = 90;
constexpr float kAdmireTicks = 90;

/// A sheet holds the pieces, then the same pieces darkened, then the whole picture.
int WholePictureFrame(int pieces) {
    // With 9 pieces, frames 0 to 8 are the pieces, 9 to 17 the dark ones, and 18 is the whole
    // picture.
    return 2 * pieces;
}

}  // namespace

REGISTER_COMPONENT(SlidePuzzle);

void SlidePuzzle::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_SlideBack);
}

void SlidePuzzle::StartPlay() {
    const Puzzle& puzzle = AnyOf(kPuzzles);
    // The grid and the board must both be ready before CreatePieces, which reads them for sizes
    // and places. The pitch is 468 / 3 = 156 or 468 / 4 = 117.
    m_Grid = {puzzle.width, puzzle.width, FRAME_SIZE.x / puzzle.width, kBoardCentre};
    m_Board.Reset(puzzle.width, Random::Range(0, m_Grid.CellCount()));
    // Scrambling by slides from the solved board, rather than dealing at random, guarantees that
    // the puzzle can be solved.
    for (int step = 0; step < kScrambleSteps; ++step) m_Board.i_RandomShuffle();
    m_isSolved = false;
    CreatePieces(puzzle.prototype);

    const bool isSmall = puzzle.width == kSmallWidth;
    m_SlideBack->SetFrame(isSmall ? kSmallTrayFrame : kLargeTrayFrame);
    SetTimeLimit(Num(isSmall ? kSmallTimeNum : kLargeTimeNum));
    m_isSpecialScore = isSmall;
}

void SlidePuzzle::ExecStep() {
    switch (Sequence) {
    case ePlay:
        Play();
        break;
    case eDragging:
        Drag();
        break;
    case eGliding:
        Glide();
        break;
    case eRevealStart:
        StartReveal();
        break;
    case eRevealing:
        if (Wait(kRevealTicks)) GoTo(eAdmiring);
        // GoTo may just have changed the step, and then the alpha is set to exactly 1 instead of
        // being read from the counter. Before that, a count of 45 gives 0.5.
        m_BaseSprite->SetAlpha(Sequence == eAdmiring ? 1 : m_ProductCnt / kRevealTicks);
        break;
    case eAdmiring:
        if (Wait(kAdmireTicks)) GoTo(eResult);
        break;
    default:
        break;
    }
}

MiniGameBase::Outcome SlidePuzzle::FinishPlay() {
    return {.score = SecondsLeft() * Num(kPointsPerSecondNum),
            .state = m_isSolved ? eFinishState::eGreat : eFinishState::eTIME_OUT,
            .isSuccess = m_isSolved};
}

void SlidePuzzle::CreatePieces(std::string_view prototype) {
    DestroyAll(m_Piece);
    for (int piece = 0; piece < m_Board.PieceCount(); ++piece) {
        Sprite& sprite = *m_Piece.emplace_back(CreateSprite(prototype));
        sprite.SetFrame(piece);
        sprite.SetSize(Vec2(m_Grid.pitch));
        sprite.SetPosition(RestingPlace(piece));
        // The missing piece gets a hidden sprite too, so that indices into m_Piece remain piece
        // numbers.
        sprite.SetVisible(piece != m_Board.MissingPiece());
    }

    m_BaseSprite.Destroy();
    m_BaseSprite = CreateSprite(prototype);
    m_BaseSprite->SetFrame(WholePictureFrame(m_Board.PieceCount()));
    m_BaseSprite->SetSize(kModelSize);
    m_BaseSprite->SetPosition(kModelPosition);
    m_BaseSprite->SetDepth(kModelDepth);
}

void SlidePuzzle::Play() {
    // Drag and Glide don't test the time, so a piece already caught settles before the time-up is
    // acted on here.
    if (isTimeUp()) return GoTo(eResult);

    const std::optional<int> piece = Input::isPressed() ? PieceUnderPointer(m_Piece) : std::nullopt;
    if (piece) {
        Catch(*piece);
    } else if (TouchStopButton()) {
        GoTo(ePause);
    }
}

void SlidePuzzle::Catch(int piece) {
    const std::optional<Vec2> direction = m_Board.Directions(piece);
    // The missing piece lies at distance 0 from the gap, so it is refused just like a piece that
    // is too far away.
    if (!direction) return;

    PlaySe("CARD_OPEN");
    m_CatchPieceIndex = piece;
    m_AdvancedMode = *direction;
    m_touchPosMemo = Input::Position();
    GoTo(eDragging);
}

void SlidePuzzle::Drag() {
    Sprite& sprite = *m_Piece.at(m_CatchPieceIndex);
    // Only the pointer's movement along the permitted direction counts, and the clamp keeps the
    // piece between its own cell and the gap.
    const float travel = Clamp(glm::dot(Input::Position() - m_touchPosMemo, m_AdvancedMode), 0, m_Grid.pitch);
    if (Input::isHeld()) return sprite.SetPosition(RestingPlace(m_CatchPieceIndex) + travel * m_AdvancedMode);

    // The board changes before the speed is worked out, so RestingPlace already names the new
    // cell, or still the old one after a short drag. At a pitch of 156, a release at 100 passes
    // the half of 78, and a sprite standing at 100 glides the remaining 56 at 5.6 per frame.
    if (travel >= m_Grid.pitch / 2) m_Board.Slide(m_CatchPieceIndex);
    Velosity = (RestingPlace(m_CatchPieceIndex) - sprite.Position()) / PRODUCT_FRAME;
    GoTo(eGliding);
}

void SlidePuzzle::Glide() {
    Sprite& sprite = *m_Piece.at(m_CatchPieceIndex);
    if (!Wait(PRODUCT_FRAME)) return sprite.Move(Velosity);

    // The glide's steps need not add up to the exact distance, so the piece is put precisely on
    // its cell.
    sprite.SetPosition(RestingPlace(m_CatchPieceIndex));
    m_isSolved = m_Board.CheckAllDefaultPosition();
    GoTo(m_isSolved ? eRevealStart : int{ePlay});
}

void SlidePuzzle::StartReveal() {
    m_BaseSprite->SetPosition(kBoardCentre);
    m_BaseSprite->SetSize(FRAME_SIZE);
    m_BaseSprite->SetAlpha(0);
    GoTo(eRevealing);
}

}  // namespace fluffin
