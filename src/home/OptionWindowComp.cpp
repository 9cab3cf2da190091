/*
 * Runs the options window as a step machine that `OnUpdate` advances. A touch released over a
 * switch flips the player's mute flag and the audio together; the next steps colour the frames,
 * slide the knobs and land them before input is read again. Frames and knobs are derived from the
 * mute flags and keep no setting of their own. Opening and closing share the default branch.
 */
#include "home/OptionWindowComp.h"

#include "frame/Controls.h"
#include "frame/Global.h"

namespace fluffin {
namespace {

constexpr float TRIGER_DIST = 100;
constexpr float kKnobStep = 20;
constexpr int kSlideFrames = 5;

enum { kOnFrame, kOffFrame };

}  // namespace

REGISTER_COMPONENT(OptionWindowComp);

void OptionWindowComp::Bind(Fields& fields) {
    BIND(m_Window, m_FieldAlphaSprite, m_CloseButton, m_TitleBackButton, m_Mascot);
    BIND(m_ToggleSwitchFrame, m_ToggleSwitchTriger);
}

void OptionWindowComp::OnCreate() {
    // The music knob's place in the template serves as the on position of both switches. It must
    // be read before `PlaceKnobs`, which may move that knob.
    DEFAULT_TRIGER_ON_POSITION = m_ToggleSwitchTriger.front()->LocalPosition().x;
    ColourSwitches();
    PlaceKnobs();
    BaseSizeSet();
    WindowMinimumSizeSet();
    m_FieldAlphaSprite->SetVisible(false);
}

void OptionWindowComp::OnUpdate() {
    switch (m_Seq) {
    case Step::eClosed:
        break;
    case Step::eWaitInput:
        WaitForInput();
        break;
    case Step::eSwitchColour:
        ColourSwitches();
        m_Seq = Step::eSwitchSlide;
        break;
    case Step::eSwitchSlide:
        SlideKnobs();
        break;
    case Step::eSwitchLand:
        PlaceKnobs();
        m_Seq = Step::eWaitInput;
        break;
    default:
        // Only opening and closing get here. The field sprite stays up until the window reports
        // that it has closed.
        if (OpenOrClose(*this, m_Seq, Step::eWaitInput, Step::eClosed) == WindowStep::eClosed) {
            m_FieldAlphaSprite->SetVisible(false);
        }
        break;
    }
}

void OptionWindowComp::SetOpenActionWindow() {
    SetTitleButtonVisible(true);
    m_FieldAlphaSprite->SetVisible(true);
    m_Seq = Step::eOpening;
}

void OptionWindowComp::SetTitleButtonVisible(bool isVisible) {
    m_TitleBackButton->SetVisible(isVisible);
    m_Mascot->SetVisible(!isVisible);
}

bool OptionWindowComp::TouchTitleBackButton() {
    return m_TitleBackButton->isVisible() && TintButton(m_TitleBackButton);
}

void OptionWindowComp::WaitForInput() {
    for (const int index : {kMusic, kEffects}) {
        // Returning at once means that one frame flips at most one switch and does not close the
        // window as well.
        if (isReleasedOver(m_ToggleSwitchFrame.at(index))) return Flip(index);
    }
    if (CloseButton(m_CloseButton)) m_Seq = Step::eClosing;
}

void OptionWindowComp::Flip(int index) {
    Global& player = Global::GetInstance();
    if (index == kMusic) {
        player.isBGMMuteFlg = !player.isBGMMuteFlg;
        AudioManager::GetInstance().SetMuteBGM(player.isBGMMuteFlg);
        PlaySe(player.isBGMMuteFlg ? kSoundNo : kSoundYes);
    } else {
        player.isSFXMuteFlg = !player.isSFXMuteFlg;
        AudioManager::GetInstance().SetMuteSE(player.isSFXMuteFlg);
        // Turning effects off plays nothing; turning them on plays the sound after the mute is
        // lifted.
        if (!player.isSFXMuteFlg) PlaySe(kSoundYes);
    }
    m_ProductCount = 0;
    m_Seq = Step::eSwitchColour;
}

void OptionWindowComp::ColourSwitches() {
    for (const int index : {kMusic, kEffects})
        m_ToggleSwitchFrame.at(index)->SetFrame(isOn(index) ? kOnFrame : kOffFrame);
}

void OptionWindowComp::SlideKnobs() {
    // Four frames move a knob by 20 each, 80 of the 100 between on and off. The fifth only changes
    // the step, and `PlaceKnobs` covers the last 20.
    if (++m_ProductCount >= kSlideFrames) {
        m_Seq = Step::eSwitchLand;
        return;
    }
    for (const int index : {kMusic, kEffects}) {
        Sprite& knob = *m_ToggleSwitchTriger.at(index);
        knob.SetLocalPosition({MoveTowards(knob.LocalPosition().x, KnobTarget(index), kKnobStep), 0});
    }
}

void OptionWindowComp::PlaceKnobs() {
    for (const int index : {kMusic, kEffects}) m_ToggleSwitchTriger.at(index)->SetLocalPosition({KnobTarget(index), 0});
}

bool OptionWindowComp::isOn(int index) {
    const Global& player = Global::GetInstance();
    return !(index == kMusic ? player.isBGMMuteFlg : player.isSFXMuteFlg);
}

float OptionWindowComp::KnobTarget(int index) const {
    return DEFAULT_TRIGER_ON_POSITION - (isOn(index) ? 0 : TRIGER_DIST);
}

}  // namespace fluffin
