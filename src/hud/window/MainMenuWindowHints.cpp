/*
 * Keeps up the main menu window's hints: the hand icon for stroking, the friend window, the
 * furniture message and a note that fades. UpdateHandIcon, CheckFriend and UpdateNote work from
 * the player's data and tick counts, so they have to be called again and again; the others act
 * once, on an event. ShowNote restarts the count that UpdateNote runs on, so a new note gets its
 * full time.
 */
#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/TimeManager.h"
#include "hud/MainMenuWindow.h"
#include "pet/PetModelManager.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr Vec2 kNoteOffset{35, 15};
/// How far the note keeps from the middle of the room, where the pet stands.
constexpr float kNoteClearance = 40;
constexpr float kNoteTicks = 240;
// The alpha is (240 - count) / 30, which is 1 or more up to tick 210; at tick 225 it is 0.5 and at
// tick 240 it is 0.
constexpr float kNoteFadeTicks = 30;

}  // namespace

/// Tells whether stroking earns a lead now, or how long it is until it does.
void MainMenuWindow::UpdateHandIcon() {
    const Global& player = Global::GetInstance();
    const bool needsNoWait = player.m_StrokeLimitCount >= 1;
    const bool isOffered = !player.CheckLifeLimitOver() && (needsNoWait || player.m_StrokeLimitTimerCount >= 1);
    const TimeSpan wait = player.NextTimedStrokeLead() - TimeManager::GetInstance().GetLagMixTime();
    const bool isWaiting = isOffered && !needsNoWait && wait > TimeSpan();

    // Hidden here but never shown here: while the wait runs, the picture is left as it was.
    if (!isOffered || needsNoWait) m_HandIconBase->SetPictureVisible(false);
    m_HandIcon->SetVisible(isOffered && !isWaiting);
    m_HandLeadIcon->SetVisible(isWaiting);
    m_HandIconTimeBIGText->SetVisible(isWaiting);
    m_HandIconTimeText->SetVisible(isOffered);
    m_HandIconTimeText->SetText(isWaiting
                                    ? fmt::format("{:02}:{:02}:{:02}", wait.Hours(), wait.Minutes(), wait.Seconds())
                                    : Text(TID_MAIN_MENU_063));
}

void MainMenuWindow::SetHandIconAlphaNum(float alpha) {
    m_HandIcon->SetAlpha(alpha);
    m_HandIconTimeText->SetAlpha(alpha);
    m_HandIconTimeBIGText->SetAlpha(alpha);
}

void MainMenuWindow::CheckFriend(const PetModelManager& pet) {
    const bool isDue = Global::GetInstance().TotalLife() == 0 && pet.m_Affection->CheckOtherWindowOkTime() &&
                       !m_isFriendOneshotVisibleFlag;
    // Once it has been seen and is no longer due, the window counts as spent, and isDue stays
    // false for as long as the flag is set.
    if (!isDue && m_FriendSubWindow->isVisible()) m_isFriendOneshotVisibleFlag = true;
    m_FriendSubWindow->SetVisible(isDue);
}

void MainMenuWindow::SetFunitureMessage() {
    const FurnitureDate& furniture = CommonPetData::getInstance().m_FurnitureData;
    const FurnitureInfo& piece = furniture.m_Furintures.at(Global::GetInstance().m_LOtteryFunitureHistory);
    const std::string& series = furniture.SerieasNames().at(piece.m_SeriesNum);
    m_CheckWindowText->SetText(
        Text(TID_MAIN_MENU_068, {{"[FUNITURE_CATEGORY]", series}, {"[FUNITURE_NAME]", piece.Name()}}));
    SetCheckWindowVisible(true);
}

/// Over its end of the strip, though to one side of the pet, whom it would otherwise cover.
void MainMenuWindow::ShowNote(std::string_view text, Vec2 beside) {
    m_GaugeWindowText->SetText(text);
    Vec2 at = beside + kNoteOffset;
    const float aside = kNoteClearance + m_GaugeWindow->Size().x / 2;
    // For a panel 200 wide, aside is 140: an x of -30 becomes -140 and 50 becomes 140, while 180
    // stays. An x of exactly 0 goes left.
    at.x = at.x <= 0 ? std::min(at.x, -aside) : std::max(at.x, aside);
    m_GaugeWindow->SetPosition(at);
    m_GaugeWindow->SetAlphaWithChildren(1);
    m_GaugeWindow->SetVisible(true);
    m_GrowGaugeCount = 0;
}

void MainMenuWindow::UpdateNote() {
    if (CountTicks(m_GrowGaugeCount, kNoteTicks) || Input::isReleased()) m_GaugeWindow->SetVisible(false);
    m_GaugeWindow->SetAlphaWithChildren((kNoteTicks - m_GrowGaugeCount) / kNoteFadeTicks);
}

}  // namespace fluffin
