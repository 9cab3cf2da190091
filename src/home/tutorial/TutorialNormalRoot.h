#pragma once

#include "frame/consts/Items.h"
#include "frame/consts/ToInt.h"
#include "platform/Host.h"
#include "platform/core/Math.h"

namespace fluffin {

/// A finger that shows, again and again, how to carry an item to the pet.
class TutorialNormalRoot : public Component {
public:
    void Initialize(Consts::eItemTypes type, int code);

private:
    enum class Step { eIdle = 0, eRunOver = 5, ePausing = 6, eAppearing = 10, eMoving = 20, eVanishing = 30 };

    void Bind(Fields& fields) override;
    void OnUpdate() override;
    void GoTo(Step step);
    float Progress(float ticks);
    void Appear();
    void Move();
    void Vanish();
    void Place(Vec2 position);
    void Fade(float alpha);

    Ref<Sprite> m_Finger;
    std::array<Ref<Sprite>, ToInt(Consts::eItemTypes::eMax)> m_ItemSprites;  ///< By item type.
    Vec2 FirstPoint{0}, EndPoint{0}, LeftPoint{0}, RightPoint{0};

    Ref<Sprite> m_Icon;
    Vec2 FingerOffSet{0};
    std::vector<Vec2> m_Route;
    size_t m_Leg = 0;
    Step m_Seq = Step::eIdle;
    float m_ProductCount = 0;
    int m_ACtTim = 0;  ///< Runs since the last pause.
};

}  // namespace fluffin
