#pragma once

#include "platform/Host.h"

namespace fluffin {

/// All that the title shows: the garden, the START button and the two lines in the corners.
class TitleScreen {
public:
    TitleScreen();
    ~TitleScreen();
    TitleScreen(const TitleScreen&) = delete;
    TitleScreen& operator=(const TitleScreen&) = delete;

    /// A new player's ID arrives while the title is up.
    void ShowFriendID();
    void ShowWaitingDots(float ticksWaited);
    void HideLoadingTexts();

    void ShowStartButton() { m_TitleTouchButton->SetVisible(true); }
    bool TouchStartButton();
    /// One frame of zooming and fading away; true once nothing is left.
    bool FadeAway();

private:
    void CreatePicture();
    void CreateStartButton();

    Ref<Sprite> m_TitleBack;
    Ref<Sprite> m_LoadingText0;
    Ref<TextSprite> m_LoadingText1;
    Ref<Sprite> m_TitleTouchButton;
    Ref<TextSprite> m_TouchStartText;
    Ref<TextSprite> m_VersionInfo;
    Ref<TextSprite> m_MyIDInfo;
};

}  // namespace fluffin
