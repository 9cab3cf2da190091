/*
 * Builds a button for each game, scrolls the grid and reports which button was chosen; what a
 * choice leads to is up to the caller. OnCreate reads the availability once and stores it with
 * each button, so a later change shows only after the grid is made anew. StateStroke calls
 * ScroolCheck before TouchMiniGameButton in a frame, so a drag is known before a release can count
 * as a choice. Button positions are worked out afresh from the id and the scroll distance.
 */
#include "minigames/selection/MiniGameSelectUI.h"

#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/MainResourceManager.h"
#include "frame/SceneManager.h"
#include "frame/TimeManager.h"
#include "frame/consts/MiniGames.h"
#include "frame/consts/Screen.h"
#include "frame/consts/ToInt.h"
#include "frame/ui/ScroolBar.h"

namespace fluffin {
namespace {

using Access = GameAvailability::Access;

constexpr Vec2 BASE_POSITION{-150, 120};
constexpr Vec2 kPitch{142, -150};
constexpr int kColumns = 3;
/// Brings the last of the eight rows into view.
constexpr float kScrollLimit = 640;

constexpr Vec2 kScrollBarPosition{210, -70};
constexpr float kScrollBarDepth = -5;

}  // namespace

REGISTER_COMPONENT(MiniGameSelectUI);

void MiniGameSelectUI::ScroolCheck() {
    if (m_Scroller.Update()) i_ItemPositionScrool();
}

std::optional<MiniGameSelectUI::Choice> MiniGameSelectUI::TouchMiniGameButton() {
    const bool isTouchable = !m_Scroller.isDragging() && isPointerOver(m_ButtonArea);
    std::optional<Choice> choice;
    for (const GameButton& button : m_GameButton) {
        // During a drag or outside the area the buttons go back to the default colour, or one
        // tinted earlier could keep its tint. The loop also runs on after a choice, so that the
        // remaining buttons are updated too.
        if (!isTouchable) {
            SetButtonTint(button.sprite, Consts::DEFAULT_COLOR);
        } else if (TintButton(button.sprite, button.game.access == Access::eOpen ? kSoundYes : kSilent)) {
            choice = button.game;
        }
    }
    return choice;
}

bool MiniGameSelectUI::TouchCloseButton() {
    return CloseButton(m_CloseButton);
}

bool MiniGameSelectUI::TouchHelpButton() {
    return TintButton(m_HelpButton, kSilent);
}

void MiniGameSelectUI::SetScroolDistance(float distance) {
    m_Scroller.SetDistance(distance);
    i_ItemPositionScrool();
}

Vec2 MiniGameSelectUI::ButtonPosition(eMiniGameIDs id) const {
    // Id 7 gives column 1 and row 2, so at distance 0 its button lies at (-150 + 142, 120 - 300) =
    // (-8, -180).
    const Vec2 cell(ToInt(id) % kColumns, ToInt(id) / kColumns);
    return BASE_POSITION + kPitch * cell + Vec2(0, m_Scroller.Distance());
}

void MiniGameSelectUI::Bind(Fields& fields) {
    BIND(m_CloseButton, m_HelpButton, m_ButtonArea, m_MiniGameSelectTitle);
}

void MiniGameSelectUI::OnCreate() {
    const GameAvailability today(Global::GetInstance(), TimeManager::GetInstance().m_Time,
                                 SceneManager::GetInstance().isCheat);
    m_MiniGameSelectTitle->SetText(Text(today.Title()));
    for (int number = 0; number < kMiniGameCount; ++number) {
        // Ids must run from 0 without gaps, since the loop number is cast to one.
        const auto id = static_cast<eMiniGameIDs>(number);
        AddButton({id, today.AccessTo(id)});
    }

    m_ScroolBar = MainResourceManager::CreateComponent<ScroolBar>("Main/Component/ScroolBar");
    m_ScroolBar->Owner().SetParent(Owner());
    m_ScroolBar->Initalize(kScrollBarPosition);
    m_ScroolBar->SetDepth(kScrollBarDepth);
    m_Scroller.SetLimit(kScrollLimit);
    i_ItemPositionScrool();
}

void MiniGameSelectUI::AddButton(Choice game) {
    const Ref<Sprite> sprite = MainResourceManager::SpriteResouceLoadAndCreateSprite("Main/Prototypes/MiniGameButton");
    Object& button = sprite->Owner();
    button.SetParent(Owner());
    sprite->SetFrame(ToInt(game.id));
    button.Find("GameNameText")->Get<TextSprite>()->SetText(Text(MiniGameEntryOf(game.id).title));
    // The lock shows for every game that is not open, and the two labels below tell the unreleased
    // ones apart.
    button.Find("MiniGameButtonLock")->SetActive(game.access != Access::eOpen);
    button.Find("CommingSoon")->SetActive(game.access == Access::eComingSoon);
    button.Find("ItsDays")->SetActive(game.access == Access::eInAFewDays);
    m_GameButton.push_back({sprite, game});
}

void MiniGameSelectUI::i_ItemPositionScrool() {
    for (const GameButton& button : m_GameButton) button.sprite->SetPosition(ButtonPosition(button.game.id));
    m_ScroolBar->SetGripPosition(m_Scroller.Fraction());
}

}  // namespace fluffin
