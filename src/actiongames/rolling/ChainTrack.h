#pragma once

#include "actiongames/rolling/BallChain.h"
#include "platform/Host.h"

namespace fluffin {

class PuzzLoopEffect;
class PuzzLoopShooter;
class Spline;

/// Brings a `BallChain` to the screen: the path, the cannon, its shots, and a stock of balls made ahead of need.
/// Its template is ActionGames/ChainTrack.
class ChainTrack : public Component {
public:
    /// What happened in a frame, for the owner to count and to sound.
    struct Events {
        bool hasFired = false;
        int vanished = 0;
    };

    /// Empties the track and the chain, which must outlive it, and loads the cannon.
    void Start(BallChain& chain);
    /// One frame of making the stock: a ball in every three.
    void BuildStock();
    /// One frame of the cannon, the chain and the shots.
    Events Exec();

    /// A shown ball on the path.
    Ref<PuzzLoopObject> CreatePathBall();
    /// Puts the chain's balls where it says they are.
    void ShowChain() const;
    PuzzLoopShooter& Shooter() const;

private:
    enum class StockStep { eCheck = 0, eClone = 1, eBind = 5 };

    void Bind(Fields& fields) override;

    void LoadCannon();
    bool RunCannon();
    int MoveChain();
    int MoveShots();
    /// Resolves the shot's hit, if it has one, and gives how many balls vanished.
    std::optional<int> TryHit(const PuzzLoopObject& shot);
    Ref<PuzzLoopObject> TakeFromStock();
    int Vanish(const std::vector<BallChain::Ball>& run);

    Ref<Object> m_BawlObjRoot;
    Ref<PuzzLoopObject> m_BaseObj;
    Ref<PuzzLoopEffect> m_BaseEff;
    Ref<Spline> m_Spline;
    Ref<PuzzLoopShooter> m_Shooter;

    BallChain* m_Chain = nullptr;
    std::vector<Ref<PuzzLoopObject>> m_ShootList;
    std::deque<Ref<PuzzLoopObject>> m_StockList;
    Ref<PuzzLoopObject> m_Stock_no_Stock;  ///< The ball that is being made.
    StockStep m_stockSequence = StockStep::eCheck;
};

}  // namespace fluffin
