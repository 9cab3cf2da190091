#pragma once

#include <array>
#include <vector>

#include "frame/ui/WindowAttachment.h"

namespace fluffin {

class Haul;
struct Prize;

/// Sums up a walk. The goal opens it and then plays its parts one by one, each until it answers true.
class ResultWindowComponent : public WindowAttachment {
public:
    enum Button { kOneMore, kReturnHome };

    /// Fills the window, with everything still hidden, and shuts it.
    void SetGetItemInfo(const Haul& haul, int virusCount, int breed);
    /// One frame of counting up the coins.
    bool ACT_CoinProduction();
    /// The coins counted so far.
    int NowGetCoin() const;
    /// One frame of opening the gift boxes and then showing the rest.
    bool GetItemProduct();

    /// One frame of the fish's wriggling.
    bool FishIconProduct();
    Vec2 GetFishingIconPosition() const { return m_FishingIcon->Position(); }
    /// Adds the catch to the row of items.
    void AddFishingItem(const Prize& prize);
    /// Greys out the fish and ticks it off.
    void FishingIconStamp();

    void RESULT_SetButtonVisible(bool isVisible);
    /// A `Button`, or `kNoButton`.
    int TouchResultButton();
    /// The middle of the return-home button, for a guide arrow to stand beside.
    Ref<Sprite> GuideTarget() const { return m_GuideTarget; }

private:
    enum class Reveal { eStart = 0, eWrapped = 5, eUnwrapping = 10, eSpecials = 12, eViruses = 15, eDone = 20 };

    struct Find {
        Ref<Sprite> icon;
        Ref<Sprite> seat;
        Ref<TextSprite> name;
        Ref<Sprite> giftBox;  ///< None for the catch.
    };

    void Bind(Fields& fields) override;
    Ref<Sprite> CreateInRow(std::string_view prototype, float x, float size);
    Find& AddFind(const Prize& prize, float x);
    Vec2 RowPosition(float x) const;
    void NoItemVisible(bool isVisible);
    void SetUpSpecials();
    void ShowGiftBoxes();
    void UnwrapGift();
    void ShowViruses();
    void GoTo(Reveal step);

    Ref<TextSprite> m_ResultCoinTextValue;
    Ref<TextSprite> m_ResultGetItemTitleText;
    Ref<TextSprite> m_GetVirusText;
    Ref<TextSprite> m_ResultGetSpecialText;
    Ref<Sprite> m_NoItemInfo;
    Ref<Sprite> m_Pet;
    Ref<Sprite> m_GuideTarget;
    std::array<Ref<Sprite>, 2> m_ResultButton;
    std::vector<Ref<Sprite>> m_GetVirus;
    Ref<Sprite> m_SpecialItem;
    Ref<TextSprite> m_SpecialItemText;
    Ref<Sprite> m_FishingIcon;
    Ref<Sprite> m_FishingStamp;

    std::vector<Find> m_GetItemList;
    int GetCoin = 0;
    int VirusCount = 0;
    int SpecialItemCount = 0;
    bool m_isFishing = false;
    float m_StepCount = 0;
    Reveal m_GetItemProductSeq = Reveal::eStart;
    float m_GetItemProductCount = 0;
    int m_NowTargetItem = 0;
    float m_FishIconCount = 0;
};

}  // namespace fluffin
