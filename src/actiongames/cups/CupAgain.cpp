/*
 * Runs the cup game in rounds: the cups rise to show the pet, sink over it, swap places in pairs
 * and wait for a guess. ExecStep hands the steps before the guess to ExecShuffle and those after
 * it to ExecAnswer. A right guess leads through NextRound to another shuffle, at times with one
 * more cup, while a wrong one ends the play. The pet's model is hidden during the swaps and is put
 * under its cup again when the player has chosen.
 */
#include "actiongames/cups/CupAgain.h"

#include <algorithm>

#include "frame/Controls.h"
#include "minigames/frame/pieces/AnswerMarks.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

constexpr int kPointsPerHitNum = 1;

struct SizeLevel {
    int hits;       ///< The hit after which the row grows to this.
    float CupSize;  ///< From one cup to the next.
    float pictureSize;
    std::optional<Vec2> shadowSize;
};
constexpr int kFewestCups = 2;
constexpr int kMostCups = 4;
constexpr float DEFAULT_SIZE = 210;
/// For two, three and four cups.
constexpr std::array<SizeLevel, 3> kSizeLevels = {{
    {0, DEFAULT_SIZE, 196, std::nullopt},
    {2, 160, 160, Vec2(91, 34)},
    {4, 120, 120, Vec2(65, 24)},
}};

constexpr float kLiftPerFrame = 4;
constexpr float kRaisedHeight = 120;
// Turns a cup's x into the pet's place on the floor: 105 becomes about 1.29.
constexpr float kFloorPerUnit = 0.0123f;
constexpr int kFacingPlayer = 180;

constexpr float kRevealTicks = 120;
// With one tick a frame, 30 moves of 4 units undo the raised height of 120, so these three values
// have to change together.
constexpr float kSinkTicks = 30;
constexpr float kCoveredTicks = 10;
constexpr float kAnswerTicks = 30;

constexpr int kLastGradualHit = 10;
constexpr int kFewestSwaps = 2;
constexpr int kLongShuffleSwaps = 15;

}  // namespace

REGISTER_COMPONENT(CupAgain);

int CupAgain::ProductNumberOfTimes(int hitCount) {
    // No hits give 2 or 3 swaps, ten hits 12 or 13, and more than that 15 or 16.
    return (hitCount <= kLastGradualHit ? hitCount + kFewestSwaps : kLongShuffleSwaps) + Random::Range(0, 2);
}

void CupAgain::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_Marks, m_OriginalShadow);
}

void CupAgain::Build() {
    for (int cup = 0; cup < kMostCups; ++cup) {
        // All four cups are made once, each with its own depth; LayOut shows as many as the round
        // needs.
        m_MyCups.emplace_back(CreateSprite("CupAgainUI"), Spawn(m_OriginalShadow, Owner())).Cup().SetDepth(-1 - cup);
    }
}

void CupAgain::StartPlay() {
    m_HitCount = 0;
    m_hasMissed = false;
    m_PetManager->SetPetRotationY(kFacingPlayer);
    LayOut(kFewestCups);
}

void CupAgain::ExecStep() {
    // The split goes by the numbers of the steps, so a new step needs a number on the right side
    // of eGuessing.
    if (Sequence < eGuessing) {
        ExecShuffle();
    } else if (Sequence == eGuessing) {
        Guess();
    } else {
        ExecAnswer();
    }
}

MiniGameBase::Outcome CupAgain::FinishPlay() {
    for (MyCup& cup : m_MyCups) cup.SetVisible(false);
    m_PetManager->SetPetModelVisible(false);
    return {m_HitCount * Num(kPointsPerHitNum), m_hasMissed ? eFinishState::eGAMEOVER : eFinishState::eFinish,
            !m_hasMissed};
}

void CupAgain::ExecShuffle() {
    switch (Sequence) {
    case eRevealing:
        if (Rise()) GoTo(eRevealed);
        break;
    case eRevealed:
        if (Wait(kRevealTicks) || Input::isReleased()) GoTo(eSinking);
        break;
    case eSinking:
        Lift(-kLiftPerFrame);
        if (!Wait(kSinkTicks)) break;
        // Hidden only now that the cups are down, so that the pet doesn't show while they swap.
        m_PetManager->SetPetModelVisible(false);
        GoTo(eCovered);
        break;
    case eCovered:
        if (!Wait(kCoveredTicks)) break;
        m_ProductNumerOfTimes = ProductNumberOfTimes(m_HitCount);
        GoTo(eNextSwap);
        break;
    case eNextSwap:
        PlaySe("CARD_OPEN");
        ProductSetter();
        GoTo(eSwapping);
        break;
    case eSwapping:
        MoveCups();
        break;
    default:
        break;
    }
}

void CupAgain::Guess() {
    // The clock is checked only while a guess is awaited, so a shuffle is played to its end. Time
    // running out here counts as a success.
    if (isTimeUp()) return GoTo(eResult);
    if (TouchStopButton()) return GoTo(ePause);

    for (int cup = 0; cup < m_MyCupActiveNum; ++cup) {
        if (!isReleasedOver(m_MyCups.at(cup).Cup())) continue;
        PlaySe("CATCHER_PETSPORN");
        touchnum = cup;
        m_hasMissed = cup != m_Bingo;
        // The swaps have moved the cup, so the pet has to follow before ShowPet reveals it.
        SetPetPosition();
        return GoTo(m_hasMissed ? eMiss : eHit);
    }
}

void CupAgain::ExecAnswer() {
    switch (Sequence) {
    case eMiss:
        ShowPet();
        m_PetManager->ACT_ANGRY();
        GoTo(eMissRising);
        break;
    case eMissRising:
        if (!Rise()) break;
        SetEffect(false);
        GoTo(eMissMarked);
        break;
    case eMissMarked:
        if (Wait(kAnswerTicks)) GoTo(eSulking);
        break;
    case eSulking:
        // The wait starts to count only once the pet's "Unwill" action is over.
        if (!m_PetManager->CheckNowAction("Unwill") && Wait(kAnswerTicks)) GoTo(eResult);
        break;
    case eHit:
        ShowPet();
        GoTo(eHitRising);
        break;
    case eHitRising:
        if (!Rise()) break;
        // Counted before NextRound, which compares the new number with the size levels.
        ++m_HitCount;
        PlaySe("TRUE");
        SetEffect(true);
        GoTo(eHitMarked);
        break;
    case eHitMarked:
        if (Wait(kAnswerTicks)) GoTo(eNextRound);
        break;
    case eNextRound:
        if (Wait(kAnswerTicks)) NextRound();
        break;
    default:
        break;
    }
}

void CupAgain::NextRound() {
    const int moreCups = m_MyCupActiveNum + 1;
    // The first test also guards the table: with four cups out, a fifth would have no row. The
    // second hit brings three cups and the fourth hit brings four.
    if (moreCups <= kMostCups && m_HitCount == kSizeLevels.at(moreCups - kFewestCups).hits) {
        LayOut(moreCups);
        GoTo(eRevealing);
    } else {
        // The cups are still raised over the pet from the answer, so the same row goes straight to
        // sinking.
        GoTo(eSinking);
    }
}

/// A new row, with the pet under any of its cups.
void CupAgain::LayOut(int cupCount) {
    const SizeLevel& level = kSizeLevels.at(cupCount - kFewestCups);
    for (int index = 0; index < kMostCups; ++index) {
        MyCup& cup = m_MyCups.at(index);
        cup.SetVisible(index < cupCount);
        cup.Cup().SetSize(Vec2(level.pictureSize));
        if (level.shadowSize) cup.Shadow().SetSize(*level.shadowSize);
        // Centres the row on 0: three cups stand at -160, 0 and 160.
        cup.SetCupPosition({level.CupSize * (index - (cupCount - 1) / 2.f), 0});
    }
    m_MyCupActiveNum = cupCount;
    m_Bingo = Random::Range(0, cupCount);
    SetPetPosition();
    ShowPet();
}

void CupAgain::SetPetPosition() {
    m_PetManager->SetPetPosition(m_MyCups.at(m_Bingo).Cup().Position().x * kFloorPerUnit, 0, 0);
}

void CupAgain::ShowPet() {
    m_PetManager->SetPetModelVisible(true);
    m_PetManager->SetRoomModelVisible(false);
}

/// One frame of lifting the cups; true at the top.
bool CupAgain::Rise() {
    Lift(kLiftPerFrame);
    // The cups move together, so the first one speaks for all. Setting the height exactly removes
    // any overshoot.
    if (m_MyCups.front().Cup().Position().y < kRaisedHeight) return false;
    for (MyCup& cup : ActiveCups()) cup.Cup().SetY(kRaisedHeight);
    return true;
}

void CupAgain::Lift(float distance) {
    for (MyCup& cup : ActiveCups()) cup.Cup().Move({0, distance});
}

void CupAgain::ProductSetter() {
    // Counted when the swap starts, so after the last one MoveCups finds 0 and goes on to the
    // guess.
    --m_ProductNumerOfTimes;
    const int first = Random::Range(0, m_MyCupActiveNum);
    // Draws until the cups differ, which needs at least two in the row.
    int second = first;
    while (second == first) second = Random::Range(0, m_MyCupActiveNum);

    const auto kind = static_cast<CupMove::Kind>(Random::Range(0, CupMove::kKinds));
    m_MyCups.at(first).StartMove(kind, m_MyCups.at(second).Cup().Position());
    // StartMove doesn't move a cup yet, so the first one still gives its old place here. Sharing
    // one kind makes both arrive together.
    m_MyCups.at(second).StartMove(kind, m_MyCups.at(first).Cup().Position());
}

void CupAgain::MoveCups() {
    for (MyCup& cup : ActiveCups()) cup.ExecUpdate();
    if (!std::ranges::all_of(ActiveCups(), &MyCup::CheckEndProduct)) return;
    GoTo(m_ProductNumerOfTimes > 0 ? eNextSwap : eGuessing);
}

void CupAgain::SetEffect(bool isCorrect) {
    m_Marks->SetActionStart(isCorrect, m_MyCups.at(touchnum).Cup().Position());
}

}  // namespace fluffin
