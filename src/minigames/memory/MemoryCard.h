#pragma once

#include "platform/sprites/Sprite.h"

namespace fluffin {

/// One card of the memory game as it turns up and down.
class MemoryCard {
public:
    MemoryCard(Ref<Sprite> sprite, int face, Vec2 position);

    /// Only a resting card that lies face down starts to turn; true if it did.
    bool StartOpenAnimation();
    void StartCloseAnimation();
    void ExecUpdate();

    /// Face up and at rest.
    bool isOpenCard() const { return mySequence == Step::eIdle && isFaceUp(); }

private:
    enum class Step { eIdle, eTurningUp, eWaiting, eTurningDown };

    bool isFaceUp() const;
    void Turn(int frame);
    void GoTo(Step step);

    Ref<Sprite> m_Item;
    int m_ItemNumber;
    Step mySequence = Step::eIdle;
    float m_ProductCnt = 0;
};

}  // namespace fluffin
