/*
 * Shows a BallChain and lets the cannon shoot into it. Start comes first, since the frame's work
 * goes through m_Chain. Exec moves the cannon, the chain and the shots in that order, and
 * ShowChain then places the pictures. BuildStock fills m_StockList separately; feeding the chain
 * and landing a shot both use up a ball from it, while the shot itself is destroyed and passes on
 * just its type.
 */
#include "actiongames/rolling/ChainTrack.h"

#include <algorithm>

#include "actiongames/rolling/PuzzLoopEffect.h"
#include "actiongames/rolling/PuzzLoopObject.h"
#include "actiongames/rolling/PuzzLoopShooter.h"
#include "frame/utility/JudgementUtility.h"
#include "platform/sprites/Spline.h"

namespace fluffin {
namespace {

constexpr size_t kFullStock = 10;
/// A shot sticks only between two linked balls: it touches one, and is this near the other.
constexpr float kNeighbourReach = 65;
constexpr float kNoNeighbour = 100;

}  // namespace

REGISTER_COMPONENT(ChainTrack);

void ChainTrack::Start(BallChain& chain) {
    m_Chain = &chain;
    // The chain's list holds the refs to the pictures, so they are destroyed before Clear drops
    // them.
    for (const BallChain::Ball& ball : chain.Balls()) ball.view->Destroy();
    chain.Clear();
    DestroyAll(m_ShootList);
    DestroyAll(m_StockList);
    m_Stock_no_Stock.Destroy();
    m_stockSequence = StockStep::eCheck;
    LoadCannon();
}

void ChainTrack::BuildStock() {
    switch (m_stockSequence) {
    case StockStep::eCheck:
        if (m_StockList.size() < kFullStock) m_stockSequence = StockStep::eClone;
        break;
    case StockStep::eClone:
        m_Stock_no_Stock = Spawn(m_BaseObj, m_BawlObjRoot);
        m_Stock_no_Stock->SetVisible(false);
        m_stockSequence = StockStep::eBind;
        break;
    case StockStep::eBind:
        m_StockList.emplace_back(std::exchange(m_Stock_no_Stock, {}))->BindToPath(m_Spline);
        m_stockSequence = StockStep::eCheck;
        break;
    }
}

ChainTrack::Events ChainTrack::Exec() {
    Events events{.hasFired = RunCannon(), .vanished = MoveChain()};
    // Hits are measured between sprites, and ShowChain moves those of the chain last, so shots
    // meet the chain as it was last shown.
    events.vanished += MoveShots();
    ShowChain();
    return events;
}

Ref<PuzzLoopObject> ChainTrack::CreatePathBall() {
    const Ref<PuzzLoopObject> ball = Spawn(m_BaseObj, m_BawlObjRoot);
    ball->BindToPath(m_Spline);
    return ball;
}

void ChainTrack::ShowChain() const {
    for (const BallChain::Ball& ball : m_Chain->Balls()) {
        ball.view->SetType(ball.typeNum);
        ball.view->SetPathFraction(ball.position);
    }
}

PuzzLoopShooter& ChainTrack::Shooter() const {
    return *m_Shooter;
}

void ChainTrack::Bind(Fields& fields) {
    BIND(m_BawlObjRoot, m_BaseObj, m_BaseEff, m_Spline, m_Shooter);
}

void ChainTrack::LoadCannon() {
    const Ref<PuzzLoopObject> ball = Spawn(m_BaseObj, m_BawlObjRoot);
    ball->SetType(Random::Range(0, m_Chain->ColorCount()));
    m_Shooter->Load(ball);
}

bool ChainTrack::RunCannon() {
    if (!m_Shooter->isLoaded()) {
        LoadCannon();
    } else if (const Ref<PuzzLoopObject> shot = m_Shooter->Exec()) {
        m_ShootList.push_back(shot);
        return true;
    }
    return false;
}

int ChainTrack::MoveChain() {
    const int vanished = m_Chain->Balls().empty() ? 0 : Vanish(m_Chain->Advance());
    // When the last balls vanish, no new one is fed in the same frame, so the chain is still empty
    // when Exec returns. In the next frame vanished is 0, and feeding goes on if there is stock.
    const bool hasJustEmptied = vanished > 0 && m_Chain->Balls().empty();
    if (!hasJustEmptied && m_Chain->hasRoom() && !m_StockList.empty()) m_Chain->Feed(TakeFromStock());
    return vanished;
}

int ChainTrack::MoveShots() {
    for (const Ref<PuzzLoopObject>& shot : m_ShootList) shot->ExecFlyUpdate();

    const auto retire = [&](auto shot) {
        shot->Destroy();
        m_ShootList.erase(shot);
    };
    const auto gone = std::ranges::find_if(m_ShootList, &PuzzLoopObject::CheckScreenOutBullet);
    if (gone != m_ShootList.end()) retire(gone);

    // A stock ball takes a shot's place in the chain, so without one the shots fly on.
    if (m_StockList.empty()) return 0;
    for (auto shot = m_ShootList.begin(); shot != m_ShootList.end(); ++shot) {
        if (const std::optional<int> vanished = TryHit(**shot)) {
            retire(shot);
            // Returning at once is necessary, because retire has erased from the vector and made
            // the loop's iterator invalid. So one call resolves one hit at most.
            return *vanished;
        }
    }
    return 0;
}

// Takes the first ball from the head that the shot touches and that has a linked neighbour within
// reach. With 50 to the front and 60 to the back, the shot goes in front. An unlinked side counts
// as 100, beyond the reach of 65, so a lone ball lets the shot pass. No value means a miss, while
// 0 is a hit that made nothing vanish.
std::optional<int> ChainTrack::TryHit(const PuzzLoopObject& shot) {
    const std::vector<BallChain::Ball>& balls = m_Chain->Balls();
    const auto distanceTo = [&](int index) {
        return glm::distance(shot.GetSpritePosition(), balls.at(index).view->GetSpritePosition());
    };
    for (int index = 0; index < std::ssize(balls); ++index) {
        const Ref<Sprite> picture = balls.at(index).view->Picture();
        if (!JudgementUtility::JudgementSpriteToSprite_verEqualSprite(shot.Picture(), picture)) continue;
        const float toFront = balls.at(index).isLinked ? distanceTo(index - 1) : kNoNeighbour;
        const float toBack = m_Chain->hasBackLink(index) ? distanceTo(index + 1) : kNoNeighbour;
        if (std::min(toFront, toBack) > kNeighbourReach) continue;

        const Ref<PuzzLoopObject> ball = TakeFromStock();
        // Insert may make the new ball vanish before ShowChain has placed it, and Vanish puts its
        // effect where the sprite is.
        ball->SetSpritePositin(shot.GetSpritePosition());
        ball->SetInsertAction();
        return Vanish(m_Chain->Insert(index, toFront <= toBack, shot.Type(), ball));
    }
    return {};
}

// The stock must not be empty; MoveChain and MoveShots check that beforehand.
Ref<PuzzLoopObject> ChainTrack::TakeFromStock() {
    const Ref<PuzzLoopObject> ball = m_StockList.front();
    m_StockList.pop_front();
    ball->SetVisible(true);
    return ball;
}

int ChainTrack::Vanish(const std::vector<BallChain::Ball>& run) {
    for (const BallChain::Ball& ball : run) {
        // The effect takes its place from the picture, so this has to come before Destroy.
        Spawn(m_BaseEff, m_BawlObjRoot)->SetVanishEffect(ball.view->GetSpritePosition());
        ball.view->Destroy();
    }
    return std::ssize(run);
}

}  // namespace fluffin
