#pragma once

#include <map>

#include "frame/consts/Items.h"
#include "home/HomeState.h"
#include "home/care/OwnedItems.h"
#include "platform/core/Math.h"

namespace fluffin {

class ShopBacks;
class TutorialNormalRoot;
class UseItemUI;
struct ItemInfo;

/// What the four care screens share: the tray, the pet's right to refuse, the first-time lesson and the shop.
class StateCare : public HomeState {
public:
    void Enter() override;
    void Exec() override;
    void Exit() override;

protected:
    enum class Step {
        eIdle = 0,
        eLesson = 1,
        eTaking = 10,
        eShowerStarts = 14,
        eShower = 15,
        eAfterUse = 20,  ///< The meal screen points the way home; the bath applies its item.
        eRefusing = 30,
        eOpenPossessions = 500,
        eSettlePossessions = 504,  ///< The toy shelf waits a frame before its list takes touches.
        ePossessions = 505,
        eCloseShop = 510,
        eOpenShop = 1000,
        eShop = 1005,
    };

    struct Kind {
        Consts::eItemTypes type;
        int lessonFlags;  ///< The lesson is given until all of them are set.
        const char* usePrefix;
        const char* purchaseText;
    };

    explicit StateCare(const Kind& kind) : m_Kind(kind) {}

    static UseItemUI& Tray();
    static bool isPointerOnPet();

    virtual float Gauge() const = 0;
    virtual void ShowRoom() = 0;
    virtual void ApplyEffect() = 0;

    // Steps are true when they have used this frame's touch, which the status bar then does not get.

    /// One frame of the idle step or the lesson: handling the item, or else stroking the pet.
    virtual bool ExecOffer() = 0;
    /// The steps from the pet's taking the item until the screen is idle again.
    virtual bool ExecUse() = 0;

    Consts::eItemTypes ItemType() const { return m_Kind.type; }
    bool isLesson() const { return Sequence == Step::eLesson; }
    bool hasSelection() const { return m_UseItemCode != OwnedItems::kNone; }
    const ItemInfo& SelectedItem() const;
    /// Selects a neighbour on the tray.
    virtual void Browse(int code) { Select(code); }

    /// The pet takes what it wishes for, anything in the lesson, and anything else at the third try.
    bool isAcceptable() const;
    /// Records that the pet has taken the item, which also ends the lesson.
    void Accept();
    void Refuse();
    /// Applies the item, takes it out of the stock and moves on to the pet's next wish.
    void UseUp();

    Step Sequence = Step::eIdle;
    int m_UseItemCode = OwnedItems::kNone;

private:
    int Stock(int code) const;
    void ItemHaveUpdate();
    void Select(int code);
    void i_DummyItemPrintUpdate();
    void StartLesson();

    bool ExecStep();
    bool ExecLesson();
    bool TouchTrayButtons();
    bool TouchCloseButton();
    void ExecRefusal();

    // StateCareShop.cpp
    ShopBacks& Shop();
    bool ExecShopStep();
    bool ExecPossessions();
    bool ExecShop();
    void Purchase(int coins, int leads);

    const Kind m_Kind;
    OwnedItems m_Owned;
    std::map<int, int> NoCount;  ///< This visit's refusals, by item code.
    Ref<TutorialNormalRoot> m_TutorialAdvanced;
    Ref<ShopBacks> m_ShopS;
    float m_AddScrool = 0;  ///< Where the shop's list was left.
};

}  // namespace fluffin
