/*
 * Offers six fixed exchanges of leads for coins. Once the window has opened, each frame polls the
 * rate buttons and then the close button; an exchange changes the purse and raises a flag for the
 * owner to read. Closing ends in eFinished, where nothing more happens.
 */
#include "shops/items/CoinChargeWindow.h"

#include <array>

#include "frame/Controls.h"
#include "frame/consts/Screen.h"
#include "frame/player/Purse.h"

namespace fluffin {
namespace {

constexpr int kRateCount = 6;
// Both tables and the button lists share one index. Each rate gives 150 coins a lead: 5 leads
// bring 750, and 80 bring 12000.
constexpr std::array<int, kRateCount> LeadValues = {1, 5, 10, 20, 40, 80};
constexpr std::array<int, kRateCount> CoinValues = {150, 750, 1500, 3000, 6000, 12000};

}  // namespace

REGISTER_COMPONENT(CoinChargeWindow);

void CoinChargeWindow::Bind(Fields& fields) {
    // This override replaces the base class's Bind, so the base fields must be bound explicitly.
    WindowAttachment::Bind(fields);
    BIND(m_BackButton, m_Buttons, m_ButtonTexts, m_ButtonIcons, m_WindowTexts);
}

void CoinChargeWindow::OnCreate() {
    BaseSizeSet();
    WindowMinimumSizeSet();
    for (int rate = 0; rate < kRateCount; ++rate) {
        m_ButtonTexts.at(rate)->SetText(std::to_string(LeadValues.at(rate)));
        m_WindowTexts.at(rate)->SetText(std::to_string(CoinValues.at(rate)));
    }
}

void CoinChargeWindow::OnUpdate() {
    switch (m_Sequens) {
    case Step::eWaitInput:
        if (const int rate = TouchChargeButton(); rate != kNoButton) Exchange(rate);
        if (CloseButton(m_BackButton)) m_Sequens = Step::eClosing;
        break;
    case Step::eFinished:
        break;
    default:
        OpenOrClose(*this, m_Sequens, Step::eWaitInput, Step::eFinished);
        break;
    }
}

bool CoinChargeWindow::isPlayerUIUpdateCall(bool FlagClash) {
    if (FlagClash) m_PlayerUIUpdateCall = false;
    return m_PlayerUIUpdateCall;
}

// The purse is read afresh for each rate: with 7 leads, the rates of 1 and 5 answer taps and the
// other four are dimmed.
int CoinChargeWindow::TouchChargeButton() {
    for (int rate = 0; rate < kRateCount; ++rate) {
        if (Purse::Leads() < LeadValues.at(rate)) {
            DimButton(m_Buttons.at(rate));
            m_ButtonIcons.at(rate)->SetTint(Consts::DONT_TOUCH_COLOR);
        } else if (TintButton(m_Buttons.at(rate), m_ButtonIcons.at(rate))) {
            return rate;
        }
    }
    return kNoButton;
}

void CoinChargeWindow::Exchange(int rate) {
    Purse::Pay({.coins = CoinValues.at(rate), .leads = -LeadValues.at(rate)});
    m_PlayerUIUpdateCall = true;
}

}  // namespace fluffin
