/*
 * Shows the counters of the walk, reads its two buttons and plays the flight of a lead icon.
 * SetLeadIconFlyInit starts the flight; the caller then calls EndLeadIconFlyProduction once per
 * frame, which moves the icon, fades it and hides it again.
 */
#include "walk/windows/MazeMenu.h"

#include "frame/Controls.h"
#include "frame/player/Purse.h"

namespace fluffin {
namespace {

// Each held frame directly follows its released one: 4 and 5 for stop, 6 and 7 for settings.
enum ButtonFrame { kStop = 4, kStopHeld, kSetting, kSettingHeld };

constexpr float kFlyTicks = 40;
constexpr float kFadeTicks = 10;

}  // namespace

REGISTER_COMPONENT(MazeMenu);

void MazeMenu::Bind(Fields& fields) {
    BIND(m_SettingButton, m_StopButton, m_LeadEff, LeadText, CoinText, BoxText);
}

void MazeMenu::OnCreate() {
    // The starting place is read once, before any flight, because a flight leaves the icon at its
    // target.
    LeadBasePos = m_LeadEff->Position();
    GoTo(Flight::eIdle);
    SetLeadText(Purse::Leads());
}

void MazeMenu::Initialize() {
    SetCoinText(0);
    SetItemText(0);
}

void MazeMenu::SetLeadText(int leads) {
    LeadText->SetText(fmt::format("x {}", leads));
}

void MazeMenu::SetCoinText(int coins) {
    CoinText->SetText(std::to_string(coins));
}

void MazeMenu::SetItemText(int giftBoxes) {
    BoxText->SetText(std::to_string(giftBoxes));
}

bool MazeMenu::TouchStopButton() {
    return FrameButton(m_StopButton, kStop, kStopHeld);
}

bool MazeMenu::TouchSettingButton() {
    return FrameButton(m_SettingButton, kSetting, kSettingHeld);
}

void MazeMenu::SetLeadIconFlyInit(Vec2 target) {
    targetPos = target;
    m_LeadEff->SetPosition(LeadBasePos);
    GoTo(Flight::eFlying);
}

bool MazeMenu::EndLeadIconFlyProduction() {
    if (m_FlyLeadActionSeq == Flight::eIdle) return true;
    m_FlyLeadCnt += Ticks();
    if (m_FlyLeadActionSeq == Flight::eFlying) {
        m_LeadEff->SetPosition(Lerp(LeadBasePos, targetPos, m_FlyLeadCnt / kFlyTicks));
        if (m_FlyLeadCnt >= kFlyTicks) GoTo(Flight::eFading);
    } else {
        m_LeadEff->SetAlpha(1 - m_FlyLeadCnt / kFadeTicks);
        if (m_FlyLeadCnt >= kFadeTicks) GoTo(Flight::eIdle);
    }
    // The frame that ends the fade still answers false; true comes with the next call.
    return false;
}

void MazeMenu::GoTo(Flight step) {
    m_FlyLeadActionSeq = step;
    // Both phases count from zero, and full alpha undoes the last fade before the next flight.
    m_FlyLeadCnt = 0;
    m_LeadEff->SetAlpha(1);
    m_LeadEff->SetVisible(step != Flight::eIdle);
}

}  // namespace fluffin
