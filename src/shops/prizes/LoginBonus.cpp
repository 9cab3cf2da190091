/*
 * Runs the window in which the player opens one of six boxes. BoxOpenProductInit starts it, and
 * BoxOpenProduct then plays one step per call until it returns true. Only the boxes' positions are
 * shuffled, so one index names the same prize in kPrizes, m_ItemBase, m_Item and m_ItemBox. The
 * payment happens at the moment of choice, and the steps after it are display alone.
 */
#include "shops/prizes/LoginBonus.h"

#include <array>

#include "frame/Controls.h"
#include "frame/ConvenienceVliable.h"
#include "frame/Global.h"
#include "frame/consts/Items.h"
#include "frame/consts/Screen.h"

namespace fluffin {
namespace {

struct Prize {
    int leads = 0;
    int coins = 0;
    int cakes = 0;
};

// The index is that of the box, so a change of order here needs the same change in the lists of
// pictures.
constexpr std::array<Prize, 6> kPrizes = {{
    {.leads = 5},
    {.coins = 500},
    {.cakes = 1},
    {.leads = 3, .coins = 200},
    {.leads = 2, .coins = 300},
    {.cakes = 1},
}};
constexpr int kPartyCake = 36;

constexpr int kColumns = 3;
constexpr Vec2 kFirstPlace{-135, 20};
constexpr Vec2 kPlaceSpacing{135, -120};
constexpr int kJapaneseFrame = 4;
constexpr int kEnglishFrame = 7;
constexpr float kRevealTicks = 60;
constexpr float kWaitingButtonAlpha = 0.5f;

}  // namespace

REGISTER_COMPONENT(LoginBonus);

void LoginBonus::Bind(Fields& fields) {
    WindowAttachment::Bind(fields);
    BIND(m_CloseButton, m_ItemBase, m_Item, m_ItemBox);
}

void LoginBonus::OnCreate() {
    m_Window->SetFrame(isLanguageJP() ? kJapaneseFrame : kEnglishFrame);
    m_CloseButton->SetAlphaWithChildren(kWaitingButtonAlpha);
    for (const Ref<Sprite>& picture : m_Item) picture->SetVisible(false);
    ShuffleBoxes();
    BaseSizeSet();
    WindowMinimumSizeSet();
}

void LoginBonus::ShuffleBoxes() {
    // Boxes are drawn without repeats from a copy, which leaves the order of m_ItemBase, and with
    // it the link to the prizes, untouched.
    std::vector<Ref<Sprite>> unplaced = m_ItemBase;
    for (int place = 0; !unplaced.empty(); ++place) {
        const auto drawn = unplaced.begin() + Random::Range(0, static_cast<int>(unplaced.size()));
        (*drawn)->SetPosition(kFirstPlace + kPlaceSpacing * Vec2(place % kColumns, place / kColumns));
        unplaced.erase(drawn);
    }
}

void LoginBonus::BoxOpenProductInit(DateTime time) {
    m_LoginBonusTime = time;
    m_BoxOpenActionSequense = Step::eOpening;
}

bool LoginBonus::BoxOpenProduct() {
    switch (m_BoxOpenActionSequense) {
    case Step::eIdle:
        break;
    case Step::eDealing:
        Deal();
        break;
    case Step::eChoosing:
        Choose();
        break;
    case Step::eRevealing:
        Reveal();
        break;
    case Step::eGranting:
        Grant();
        break;
    case Step::eWaitClose:
        if (TintButton(m_CloseButton, kSilent)) m_BoxOpenActionSequense = Step::eClosing;
        break;
    // Both opening and closing come here, and an opened window goes on to eDealing.
    default:
        // Shut, it stays in its closing step and reports so at every call.
        return OpenOrClose(*this, m_BoxOpenActionSequense, Step::eDealing, Step::eClosing) == WindowStep::eClosed;
    }
    return false;
}

void LoginBonus::Deal() {
    for (const Ref<Sprite>& picture : m_Item) {
        // Made transparent before being shown, or the prizes could be seen before a box is chosen.
        picture->SetAlphaWithChildren(0);
        picture->SetVisible(true);
    }
    m_BoxOpenActionSequense = Step::eChoosing;
}

int LoginBonus::TouchItemBox() const {
    for (int box = 0; box < std::ssize(m_ItemBase); ++box) {
        if (isReleasedOver(m_ItemBase.at(box))) return box;
    }
    return kNoButton;
}

void LoginBonus::Choose() {
    // Holds kNoButton until a box is hit, so it must be tested before it serves as an index.
    m_SelectBoxItemIndex = TouchItemBox();
    if (m_SelectBoxItemIndex == kNoButton) return;
    PlaySe("SE_BIGBONUS");
    // Paid as the box is chosen, before its prize starts to show through.
    const Prize& prize = kPrizes.at(m_SelectBoxItemIndex);
    // One call covers every kind of prize, with zero for what a box lacks: box 3 pays 200 coins, 3
    // leads and 0 cakes. The login record goes into the same call, so that the prize and the mark
    // for the day stay together. Leaving eChoosing afterwards keeps a second touch from paying
    // again.
    Global::GetInstance().Pay({.coins = prize.coins,
                               .leads = prize.leads,
                               .items = {{Consts::eItemTypes::eFOOD, kPartyCake, prize.cakes}},
                               .record = [&](Global& player) {
                                   player.m_LoginCheck.fill(false);
                                   player.LoginBonusTimeSet(m_LoginBonusTime);
                               }});
    m_BoxOpenActionSequense = Step::eRevealing;
}

void LoginBonus::Reveal() {
    const bool isOpen = CountTicks(m_BoxOpenProductCount, kRevealTicks);
    // The cover fades out as the prize fades in, both at 0.5 after 30 ticks. The clamp holds the
    // ends when the last frame overshoots.
    const float revealed = Clamp01(m_BoxOpenProductCount / kRevealTicks);
    m_ItemBox.at(m_SelectBoxItemIndex)->SetAlpha(1 - revealed);
    m_Item.at(m_SelectBoxItemIndex)->SetAlphaWithChildren(revealed);
    if (!isOpen) return;
    m_CloseButton->SetAlphaWithChildren(1);
    m_BoxOpenActionSequense = Step::eGranting;
}

// Pays nothing, as Choose has done so. It tints the covers of the boxes that were not chosen, and
// from the next step on the close button reacts.
void LoginBonus::Grant() {
    for (int box = 0; box < std::ssize(m_ItemBox); ++box) {
        if (box != m_SelectBoxItemIndex) m_ItemBox.at(box)->SetTint(Consts::TOUCH_COLOR);
    }
    m_BoxOpenActionSequense = Step::eWaitClose;
}

}  // namespace fluffin
