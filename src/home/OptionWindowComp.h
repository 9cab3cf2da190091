#pragma once

#include <array>

#include "frame/ui/WindowAttachment.h"

namespace fluffin {

/// Switches music and effects, and leads from the home screen to the title. There is one for the whole run;
/// the main manager watches it while it lies over a state.
class OptionWindowComp : public WindowAttachment {
public:
    void SetOpenActionWindow();
    void SetCloseActionWindow() { m_Seq = Step::eClosing; }
    /// Opening shows the button, so hide it afterwards.
    void SetTitleButtonVisible(bool isVisible);
    bool IsEndOptionWindow() const { return m_Seq == Step::eClosed; }
    bool TouchTitleBackButton();

private:
    enum class Step {
        eClosed = 0,
        eOpening = 5,
        eWaitInput = 10,
        eSwitchColour = 15,
        eSwitchSlide = 16,
        eSwitchLand = 17,
        eClosing = 20,
    };
    enum Switch { kMusic, kEffects, kSwitchCount };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void WaitForInput();
    void Flip(int index);
    void ColourSwitches();
    void SlideKnobs();
    void PlaceKnobs();
    static bool isOn(int index);
    float KnobTarget(int index) const;

    Ref<Sprite> m_FieldAlphaSprite;
    Ref<Sprite> m_CloseButton;
    Ref<Sprite> m_TitleBackButton;
    Ref<Sprite> m_Mascot;  ///< Takes the title button's place.
    std::array<Ref<Sprite>, kSwitchCount> m_ToggleSwitchFrame;
    std::array<Ref<Sprite>, kSwitchCount> m_ToggleSwitchTriger;

    Step m_Seq = Step::eClosed;
    int m_ProductCount = 0;                ///< Frames of a knob's slide.
    float DEFAULT_TRIGER_ON_POSITION = 0;  ///< Within its switch.
};

}  // namespace fluffin
