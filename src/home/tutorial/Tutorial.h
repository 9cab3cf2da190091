#pragma once

#include "frame/ui/WindowAttachment.h"

namespace fluffin {

class NameEntry;
class PetCarousel;
class SwipeHint;
class TimedWindow;

/// The adoption screen. It presents and reports touches; `StateTutorial` decides. Its own window asks "dog or cat?".
class Tutorial : public WindowAttachment {
public:
    static constexpr int kNoBreed = -1;

    // Each of these two is named after the kind that it puts away: the first is labelled "Cat", the second "Dog".
    bool TouchSelectSectDogButton();
    bool TouchSelectSectCatButton();

    /// Puts every breed of that kind on the turntable.
    void ChangeModels(bool isCat);
    /// Leaves only that breed on it.
    void Modelfocus(int breed);
    /// Switches the change button and the price panel.
    void SetPetTouchModeVisible(bool isVisible);
    bool TouchChangeButton();
    /// One frame of the hand and the turntable.
    void ExecPetSelectRotate();
    /// The breed in front when it is tapped while the turntable rests, else `kNoBreed`.
    int TouchPet();

    /// The notice that the coins don't suffice, which stands in for the change button.
    void SetInformationWindowVisible(bool isVisible);
    bool TouchInfomationWndowYesButton();

    bool TouchCheckYesButton();
    bool TouchCheckNoButton();
    /// The OK button, which is grey until a name has been typed.
    bool TouchNameInputLeftButton();
    bool TouchNameInputNoButton();

    Ref<TimedWindow> m_CheckWindow;
    Ref<TimedWindow> m_NameInputWindow;
    Ref<NameEntry> m_NameInputField;

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void ShowPrice();

    Ref<Sprite> m_SelectSectLeftButton, m_SelectSectRightButton;
    Ref<PetCarousel> m_Carousel;
    Ref<SwipeHint> m_TutorialHands;
    Ref<Sprite> m_ChangeButton, m_ValueButton, m_PetTouch;
    Ref<TextSprite> m_ValuePetNameText, m_ValuePetNumText;
    Ref<Sprite> m_InfomationWindow, m_InfomationWindowYesButton;
    Ref<Sprite> m_CheckWindowYesButton, m_CheckWindowNoButton;
    Ref<Sprite> m_NameInputWindowYesButton, m_NameInputWindowNoButton;
};

}  // namespace fluffin
