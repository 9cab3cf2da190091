#pragma once

#include "frame/consts/Screen.h"
#include "platform/core/Math.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Component.h"

namespace fluffin {

class Camera;

/// The letterbox, and the fade over the whole screen.
///
/// A screen changes behind it: `StartFadeIn`, wait for `IsFinishFade`, rebuild, `StartFadeOut`, wait, `ClearFade`.
class SceneManager : public Component {
public:
    /// In alpha per tick.
    static constexpr float FADE_SPD = 0.05f;

    static SceneManager& GetInstance();

    /// Starts to COVER the screen, which then stays covered.
    void StartFadeIn(float speed = FADE_SPD, Color color = kBlack);
    /// Covers the screen at once and starts to uncover it.
    void StartFadeOut(float speed = FADE_SPD, Color color = kBlack);
    /// Covers the screen and then uncovers it.
    void StartFadeInOut(float speed = FADE_SPD, Color color = kBlack);
    void ClearFade();
    /// Also true when there is no fade.
    bool IsFinishFade() const;
    /// How much the fade hides, from 0 to 1.
    float FadeAlpha() const { return m_FadeState == Consts::eFadeState::eNone ? 0 : m_FadeAlpha; }

    /// The viewport that centres a design of this size on the screen. The fade and the conversions below refer to
    /// the area of the last call.
    Rect calcAspect(float width, float height);
    void SetCameraRect(Camera& camera, Vec2 designSize);
    /// Letterboxes the camera for the orientation, and lets the device turn only as the four flags allow.
    void SetScreenOrientation(Camera& camera, ScreenOrientation orientation, bool portrait, bool portraitDown,
                              bool left, bool right);

    /// From design units to the pixels of the immediate-mode pass.
    Rect CalcRect(float x, float y, float width, float height) const;
    float CalcPosX(float x) const { return CalcSizeX(x) + m_Area.x; }
    float CalcPosY(float y) const { return CalcSizeY(y) + m_Area.y; }
    float CalcSizeX(float width) const { return width / m_DesignSize.x * m_Area.width; }
    float CalcSizeY(float height) const { return height / m_DesignSize.y * m_Area.height; }

    /// A debug switch that nothing in the game sets.
    bool isCheat = false;

private:
    static constexpr Color kBlack{0, 0, 0};

    void OnGui() override;
    void StartFade(Consts::eFadeState state, float speed, Color color);
    void AdvanceFade();

    Consts::eFadeState m_FadeState = Consts::eFadeState::eNone;
    float m_FadeAlpha = 0;
    float m_FadeSpd = FADE_SPD;
    Color m_FadeColor = kBlack;
    Vec2 m_DesignSize = kVirtualSize;
    Rect m_Area{0, 0, Screen::Size().x, Screen::Size().y};  ///< In pixels.
};

}  // namespace fluffin
