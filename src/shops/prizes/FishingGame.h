#pragma once

#include <vector>

#include "frame/consts/Items.h"
#include "platform/Host.h"
#include "platform/core/Math.h"

namespace fluffin {

class FishCtrl;
class FishFoodObject;
class FishingEmblem;

/// The pet fishes up a prize that the player has already been given. The owner destroys it after `isEnd`.
class FishingGame : public Component {
public:
    void Initialize(int PetID, Consts::eItemTypes LotType, int LotIndex, std::string_view itemName);
    /// Shrinks the pond to the point from which it will zoom out.
    void GrimmWorld(float x, float y);
    bool isEnd() const { return m_ProductSequence == Step::eFinished; }

private:
    enum class Step {
        eZoom = 0,
        eFadeIn = 1,
        eSwim = 5,
        eLowerLine = 10,
        ePause = 20,
        eSplash = 30,
        eLeap = 40,
        eWaitTouch = 45,
        eFinished = 50
    };

    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    void Enter(Step step);
    void GrimmAlpha(float alpha);
    void Zoom();
    void FadeIn();
    void LowerLine();
    void StartRush();
    void Splash();

    Ref<Sprite> m_FishingBack;
    Ref<Sprite> m_PetPicture;
    Ref<FishFoodObject> m_FishFoodObject;
    /// The first of them turns into the prize.
    std::vector<Ref<FishCtrl>> m_Fishs;
    Ref<Sprite> m_ExeplosionEffect;
    Ref<FishingEmblem> m_Emblem;

    int m_GetPetID = 0;
    Consts::eItemTypes m_LotteryItemTypeInit{};
    int m_LotteryItemIndexInit = 0;
    Step m_ProductSequence = Step::eZoom;
    float m_ProductCount = 0;
    Vec2 m_VecAction{0};
    float m_NowAccel = 0.01f;
};

}  // namespace fluffin
